// A label that is a link to the web site: it shows the site's address, the pointing hand
// over it, and a click inside it opens the site on a job of its own (TVisitarWeb).
#pragma once

class QLabel;

void HacerEnlaceWeb(QLabel* etiqueta);
