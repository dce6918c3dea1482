// Fetching a small document over HTTP(S) into a string, on the caller's thread.
#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <string_view>

#include "platform/Texto.h"

// A body larger than this is cut off and gives no text: a broken or hostile server cannot
// fill the memory.
inline constexpr std::size_t LimiteDescarga = 1 << 20;
// Redirects followed before giving up.
inline constexpr long MaxRedirecciones = 5;

// The schemes a redirect from `direccion` may lead to: an https: address never falls back to
// plain http:, which anyone on the way could answer.
const char* ProtocolosRedireccion(std::string_view direccion);

// The whole body of the document at `direccion`, as received, whatever the HTTP status; empty
// when nothing could be fetched: no connection, a certificate that does not verify against
// the system's store, a scheme other than http: or https: (also after a redirect), more than
// MaxRedirecciones redirects, a body over LimiteDescarga, the time bound reached, or
// `cancelado` answering true (it is asked a few times a second while the download waits).
// Blocks until one of those happens.
Texto DescargarTexto(std::string_view direccion, std::string_view agente, const std::function<bool()>& cancelado = {});

// How long one download may take from its start to its last byte (10 s unless changed); the
// tests shorten it. Returns the bound it replaces.
std::chrono::milliseconds FijarPlazoDescarga(std::chrono::milliseconds plazo);
std::chrono::milliseconds PlazoDescarga();
