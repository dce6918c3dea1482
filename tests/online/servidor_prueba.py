#!/usr/bin/env python3
"""The web server of the download tests, on 127.0.0.1 and a free port, which it prints first.

Usage: servidor_prueba.py <folder> [<certificate> <key>]   (with both: HTTPS)

GET /a/b answers from the folder:
  a/b              200 with the file's bytes
  a/b.estado       the status on its first line, the rest as the body
  a/b.redirige     302 to the address it holds
  a/b.grande       that many bytes ("7"), sent without announcing the length
  a/b.anunciado    that many bytes, with Content-Length
  a/b.mudo         the request is read and never answered
  otherwise        404 with an empty body
Every request is appended to <folder>/peticiones.txt: path, agent, Cache-Control, Pragma.
"""
import http.server
import os
import ssl
import sys
import time

carpeta = sys.argv[1]


class Manejador(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, *args):
        pass

    def leer(self, sufijo):
        ruta = os.path.join(carpeta, self.path.lstrip("/").split("?")[0]) + sufijo
        if not os.path.isfile(ruta):
            return None
        with open(ruta, "rb") as f:
            return f.read()

    def responder(self, estado, cuerpo, cabeceras=()):
        self.send_response(estado)
        for c, v in cabeceras:
            self.send_header(c, v)
        self.send_header("Content-Length", str(len(cuerpo)))
        self.end_headers()
        self.wfile.write(cuerpo)

    def do_GET(self):
        with open(os.path.join(carpeta, "peticiones.txt"), "a", encoding="utf-8") as r:
            campos = [self.path] + [self.headers.get(c, "") for c in ("User-Agent", "Cache-Control", "Pragma")]
            r.write("\t".join(campos) + "\n")
        if (cuerpo := self.leer("")) is not None:
            self.responder(200, cuerpo)
        elif (texto := self.leer(".estado")) is not None:
            estado, _, cuerpo = texto.partition(b"\n")
            self.responder(int(estado), cuerpo)
        elif (destino := self.leer(".redirige")) is not None:
            self.responder(302, b"", [("Location", destino.decode().strip())])
        elif (n := self.leer(".grande")) is not None:
            self.send_response(200)
            self.send_header("Connection", "close")
            self.end_headers()
            self.enviar(int(n))
            self.close_connection = True
        elif (n := self.leer(".anunciado")) is not None:
            self.send_response(200)
            self.send_header("Content-Length", n.decode().strip())
            self.end_headers()
            self.enviar(int(n))
        elif self.leer(".mudo") is not None:
            time.sleep(3600)
        else:
            self.responder(404, b"")

    def enviar(self, n):
        bloque = b"7" * 65536
        try:
            while n > 0:
                self.wfile.write(bloque[: min(n, len(bloque))])
                n -= len(bloque)
        except OSError:
            pass  # the client gave up, as it should


servidor = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Manejador)
servidor.daemon_threads = True
if len(sys.argv) > 3:
    contexto = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    contexto.load_cert_chain(sys.argv[2], sys.argv[3])
    servidor.socket = contexto.wrap_socket(servidor.socket, server_side=True)
print(servidor.server_address[1], flush=True)
servidor.serve_forever()
