#pragma once

// Kinds of the program's message window.
enum TTipoMensaje { tmAviso = 0, tmError = 1, tmInformacion = 2, tmConfirmacion = 3 };
