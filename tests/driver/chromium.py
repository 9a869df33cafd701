# SPDX-FileCopyrightText: 2026 The Kazoumi developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""A folder served on 127.0.0.1, and a headless Chromium driven through its DevTools protocol
(python3-websocket): JavaScript run in the page, clicks and keys, and its accessibility tree."""

import functools
import http.server
import itertools
import json
import threading
import urllib.request

from .core import WAIT, folder, poll

# The DOM key, code and key code of the keys the checks press, by their names in xdotool.
KEYS = {"Alt": ("Alt", "AltLeft", 18), "Down": ("ArrowDown", "ArrowDown", 40),
        "Return": ("Enter", "Enter", 13)}


class _Quiet(http.server.SimpleHTTPRequestHandler):
    extensions_map = {".wasm": "application/wasm", ".js": "text/javascript"}

    def log_message(self, *_):
        pass


def serve(root):
    """Serves a folder on a free port of 127.0.0.1 (a daemon thread): its address."""
    handler = functools.partial(_Quiet, directory=str(root))
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return f"http://127.0.0.1:{server.server_address[1]}/"


class Chromium:
    """A headless Chromium with a profile of its own, its one page under the DevTools protocol."""

    def __init__(self, processes, size=(800, 600)):
        self.processes, self.size = processes, size

    def __enter__(self):
        import websocket

        self._folder = folder("kazoumi-chromium-")
        profile = self._folder.__enter__()
        # As root (CI) Chromium has no user namespace to sandbox its renderer in.
        self._browser = self.processes.start(
            ["chromium", "--headless", "--no-sandbox", "--disable-gpu",
             "--remote-debugging-port=0", f"--user-data-dir={profile}",
             "--force-renderer-accessibility", "--no-first-run",
             "--window-size={},{}".format(*self.size), "about:blank"],
            stderr=open(profile / "chromium.log", "w"))
        active = profile / "DevToolsActivePort"
        port = poll(lambda: active.is_file() and active.read_text().split("\n")[0],
                    what=lambda: "Chromium did not start: " + (profile / "chromium.log").read_text())
        with urllib.request.urlopen(f"http://127.0.0.1:{port}/json/list", timeout=WAIT) as pages:
            page = next(target for target in json.load(pages) if target["type"] == "page")
        self._socket = websocket.create_connection(page["webSocketDebuggerUrl"], timeout=WAIT,
                                                   suppress_origin=True)
        self._ids = itertools.count(1)
        return self

    def __exit__(self, *_):
        self._socket.close()
        # Chromium writes its profile until it ends.
        self._browser.terminate()
        self._browser.wait()
        self._folder.__exit__(None, None, None)

    def send(self, method, **params):
        """One DevTools command: its result (the events in between are dropped)."""
        ident = next(self._ids)
        self._socket.send(json.dumps({"id": ident, "method": method, "params": params}))
        while (message := json.loads(self._socket.recv())).get("id") != ident:
            pass
        if "error" in message:
            raise RuntimeError(f"{method}: {message['error']}")
        return message["result"]

    def evaluate(self, expression):
        """The value of a JavaScript expression in the page, awaited if a promise."""
        result = self.send("Runtime.evaluate", expression=expression, returnByValue=True,
                           awaitPromise=True)
        if "exceptionDetails" in result:
            details = result["exceptionDetails"]
            raise RuntimeError(f"{expression}: "
                               f"{details.get('exception', {}).get('description', details['text'])}")
        return result["result"].get("value")

    def click(self, x, y):
        """A click of the left button at a point of the page (CSS pixels)."""
        for kind in ("mousePressed", "mouseReleased"):
            self.send("Input.dispatchMouseEvent", type=kind, x=x, y=y, button="left",
                      clickCount=1)

    def key(self, name):
        """A key (its name in KEYS) pressed and released where the page has the focus."""
        key, code, key_code = KEYS[name]
        for kind in ("rawKeyDown", "keyUp"):
            self.send("Input.dispatchKeyEvent", type=kind, key=key, code=code,
                      windowsVirtualKeyCode=key_code, nativeVirtualKeyCode=key_code)

    def tree(self):
        """The page's accessibility tree as a screen reader gets it: (role, name) of every node
        not ignored, in document order."""
        nodes = self.send("Accessibility.getFullAXTree")["nodes"]
        return [(node.get("role", {}).get("value", ""), node.get("name", {}).get("value", ""))
                for node in nodes if not node.get("ignored")]
