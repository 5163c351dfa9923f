"""Serves the browser build's folder: python3 tools/web/serve.py FOLDER PORT [ADDRESS]."""
import functools
import http.server
import sys


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      ".wasm": "application/wasm", ".webmanifest": "application/manifest+json",
                      ".data": "application/octet-stream", ".js": "text/javascript", ".svg": "image/svg+xml"}

    def end_headers(self):
        # The service worker decides what is kept; the browser's own cache would hide a new build.
        self.send_header("Cache-Control", "no-cache")
        super().end_headers()


folder, port = sys.argv[1], int(sys.argv[2])
address = sys.argv[3] if len(sys.argv) > 3 else "127.0.0.1"
server = http.server.ThreadingHTTPServer((address, port), functools.partial(Handler, directory=folder))
print(f"serving {folder} on http://{address}:{port}/", flush=True)
server.serve_forever()
