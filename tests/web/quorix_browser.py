"""Drives the QUORIX page in a real headless Chromium through the DevTools
protocol (Debian's chromium and python3-websockets; run with /usr/bin/python3).

Shared by tests/web/browser_test.py and bench/web_page.py: a static file server
on 127.0.0.1, the browser, a small protocol client, and a reader of the
console's text from the canvas pixels (the 8 x 8 font of src/gui).
"""

import asyncio
import base64
import functools
import gzip
import http.server
import json
import os
import re
import shutil
import signal
import struct
import subprocess
import tempfile
import threading
import time
import urllib.request
import zlib

import websockets

HERE = os.path.dirname(os.path.abspath(__file__))
SOURCE = os.path.dirname(os.path.dirname(HERE))


def _screen_size():
    """The screen's width and height in pixels, as src/platform/framebuffer.h sets them."""
    with open(os.path.join(SOURCE, "src", "platform", "framebuffer.h")) as header:
        text = header.read()
    return tuple(int(re.search(r"\bk%s = (\d+);" % name, text).group(1)) for name in ("Width", "Height"))


WIDTH, HEIGHT = _screen_size()

# The console's text cells: the text window at (15, 35), its pixel cursor
# starting at 1; 41 columns of 8 pixels, 16 rows of 9 (src/shell/layout.h).
CONSOLE_X, CONSOLE_Y = 16, 36
CONSOLE_COLUMNS, CONSOLE_ROWS = 41, 16
TEXT_COLOUR = (0xAA, 0xAA, 0xFF)        # colour 15, EGA 15
CONSOLE_BACK = (0x00, 0x00, 0x55)       # colour 3, EGA 8
DESKTOP_BLUE = (0x00, 0x00, 0xAA)       # colour 0, EGA 1


# --- the font ---------------------------------------------------------------

@functools.lru_cache(maxsize=None)
def glyphs():
    """Glyph rows (8 bytes) -> the code page 437 character they show."""
    table = {}
    path = os.path.join(SOURCE, "src", "platform", "font8x8_cp437.inc")
    code = 0
    for line in open(path, encoding="utf-8"):
        m = re.match(r"\s*\{([^}]*)\}", line)
        if not m:
            continue
        rows = bytes(int(v, 16) for v in m.group(1).split(","))
        char = bytes([code]).decode("cp437") if code >= 32 else " "
        table.setdefault(rows, char)
        code += 1
    table[bytes(8)] = " "
    return table


class Screen:
    """The canvas as RGB pixels, read back with getImageData."""

    def __init__(self, rgba):
        self.rgba = rgba

    def pixel(self, x, y):
        i = (y * WIDTH + x) * 4
        return tuple(self.rgba[i:i + 3])

    def console_lines(self):
        return self.text_lines(CONSOLE_X, CONSOLE_Y, CONSOLE_COLUMNS, CONSOLE_ROWS)

    def text_lines(self, x, y, columns, rows, colour=TEXT_COLOUR):
        """The text of a grid of 8 x 8 cells, 9 pixels a row, from (x, y) on."""
        lines = []
        for row in range(rows):
            text = []
            for column in range(columns):
                x0 = x + 8 * column
                y0 = y + 9 * row
                cell = bytearray(8)
                for dy in range(8):
                    bits = 0
                    for dx in range(8):
                        if self.pixel(x0 + dx, y0 + dy) == colour:
                            bits |= 0x80 >> dx
                    cell[dy] = bits
                text.append(glyphs().get(bytes(cell), "?"))
            lines.append("".join(text).rstrip())
        return lines


# --- PNG (the screenshot) ---------------------------------------------------

def decode_png(data):
    """An 8-bit RGB or RGBA PNG, not interlaced, as (width, height, rows of RGB tuples)."""
    assert data[:8] == b"\x89PNG\r\n\x1a\n", "not a PNG"
    pos, idat, width = 8, b"", 0
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", body)
            assert depth == 8 and colour in (2, 6) and interlace == 0, "unexpected PNG format"
            channels = 3 if colour == 2 else 4
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, previous = [], bytearray(stride)
    for y in range(height):
        f = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - channels] if i >= channels else 0
            b = previous[i]
            c = previous[i - channels] if i >= channels else 0
            if f == 1:
                line[i] = (line[i] + a) & 255
            elif f == 2:
                line[i] = (line[i] + b) & 255
            elif f == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif f == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append([tuple(line[x * channels:x * channels + 3]) for x in range(width)])
        previous = line
    return width, height, rows


# --- the page's server -------------------------------------------------------

class QuietHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      ".wasm": "application/wasm", ".js": "text/javascript",
                      ".data": "application/octet-stream"}

    def translate_path(self, path):
        # /fresh/N/... serves the same files under new addresses, so that a
        # measured load fetches and compiles everything as a first visit does.
        return super().translate_path(re.sub(r"^/fresh/\d+/", "/", path))

    def log_message(self, *args):
        pass


def serve(site):
    """Serves the folder on 127.0.0.1 on a free port; returns (server, url)."""
    handler = functools.partial(QuietHandler, directory=site)
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server, "http://127.0.0.1:%d/" % server.server_address[1]


# --- the browser -------------------------------------------------------------

def find_chromium():
    for name in (os.environ.get("CHROMIUM"), "chromium", "chromium-browser", "google-chrome"):
        if name and shutil.which(name):
            return shutil.which(name)
    raise SystemExit("no chromium found on PATH (bash scripts/setup-web.sh installs Debian's)")


class Browser:
    """A headless Chromium with the DevTools protocol on a private port."""

    def __init__(self, width=960, height=720):
        self.profile = tempfile.mkdtemp(prefix="quorix-chromium.")
        args = [find_chromium(), "--headless", "--disable-gpu", "--disable-quic", "--no-first-run",
                "--disable-background-networking", "--disable-component-update", "--disable-sync",
                "--disable-extensions", "--mute-audio", "--hide-scrollbars",
                "--user-data-dir=" + self.profile, "--window-size=%d,%d" % (width, height),
                "--remote-debugging-address=127.0.0.1", "--remote-debugging-port=0", "about:blank"]
        if hasattr(os, "geteuid") and os.geteuid() == 0:
            args.insert(1, "--no-sandbox")  # Chromium will not start as root without it
        self.log = open(os.path.join(self.profile, "chromium.log"), "wb")
        self.process = subprocess.Popen(args, stdout=self.log, stderr=subprocess.STDOUT,
                                        start_new_session=True)
        port_file = os.path.join(self.profile, "DevToolsActivePort")
        deadline = time.time() + 30
        while not (os.path.exists(port_file) and open(port_file).read().count("\n") >= 1):
            if self.process.poll() is not None or time.time() > deadline:
                raise SystemExit("chromium did not start: " + self.tail_log())
            time.sleep(0.05)
        self.port = int(open(port_file).read().split("\n")[0])

    def tail_log(self):
        try:
            return open(os.path.join(self.profile, "chromium.log"), errors="replace").read()[-1500:]
        except OSError:
            return ""

    def page_socket(self):
        with urllib.request.urlopen("http://127.0.0.1:%d/json/list" % self.port, timeout=10) as r:
            targets = json.load(r)
        return next(t["webSocketDebuggerUrl"] for t in targets if t["type"] == "page")

    def process_ids(self):
        """The browser and all its child processes."""
        ids, children = {self.process.pid}, {}
        for entry in os.listdir("/proc"):
            if entry.isdigit():
                try:
                    stat = open("/proc/%s/stat" % entry).read()
                    ppid = int(stat[stat.rindex(")") + 2:].split()[1])
                    children.setdefault(ppid, []).append(int(entry))
                except (OSError, ValueError):
                    pass
        todo = [self.process.pid]
        while todo:
            for child in children.get(todo.pop(), []):
                if child not in ids:
                    ids.add(child)
                    todo.append(child)
        return ids

    def cpu_by_thread(self):
        """Processor time used so far by each thread of the browser's
        processes, to the nanosecond (schedstat): {(pid, tid): (kind, name,
        seconds)}, the kind as Chromium's --type (browser, renderer,
        gpu-process, utility), the name as the thread calls itself; a
        process's main thread has tid == pid. What a thread used after one
        reading is lost if it ends before the next."""
        used = {}
        for pid in self.process_ids():
            try:
                # Chromium rewrites its children's command lines into one blank-separated string.
                arguments = open("/proc/%d/cmdline" % pid).read().replace("\0", " ").split()
                kind = next((a[len("--type="):] for a in arguments if a.startswith("--type=")), "browser")
                tids = os.listdir("/proc/%d/task" % pid)
            except OSError:
                continue
            for tid in tids:
                try:
                    name = open("/proc/%d/task/%s/comm" % (pid, tid)).read().strip()
                    nanoseconds = int(open("/proc/%d/task/%s/schedstat" % (pid, tid)).read().split()[0])
                    used[(pid, int(tid))] = (kind, name, nanoseconds / 1e9)
                except (OSError, ValueError, IndexError):
                    pass
        return used

    def close(self):
        if self.process.poll() is None:
            os.killpg(self.process.pid, signal.SIGTERM)
            try:
                self.process.wait(10)
            except subprocess.TimeoutExpired:
                os.killpg(self.process.pid, signal.SIGKILL)
                self.process.wait()
        self.log.close()
        shutil.rmtree(self.profile, ignore_errors=True)


class DevTools:
    """One page's DevTools connection: commands with their answers, events kept."""

    def __init__(self, socket):
        self.socket = socket
        self.next_id = 0
        self.waiting = {}
        self.events = []
        self.reader = asyncio.ensure_future(self._read())

    @classmethod
    async def connect(cls, url):
        return cls(await websockets.connect(url, max_size=64 * 1024 * 1024))

    async def _read(self):
        async for message in self.socket:
            data = json.loads(message)
            if "id" in data and data["id"] in self.waiting:
                self.waiting.pop(data["id"]).set_result(data)
            else:
                self.events.append(data)

    async def send(self, method, **params):
        self.next_id += 1
        future = asyncio.get_event_loop().create_future()
        self.waiting[self.next_id] = future
        await self.socket.send(json.dumps({"id": self.next_id, "method": method, "params": params}))
        answer = await asyncio.wait_for(future, 30)
        if "error" in answer:
            raise RuntimeError("%s: %s" % (method, answer["error"]))
        return answer["result"]

    async def evaluate(self, expression):
        result = await self.send("Runtime.evaluate", expression=expression, returnByValue=True,
                                 awaitPromise=True)
        if "exceptionDetails" in result:
            raise RuntimeError("page: %s" % result["exceptionDetails"].get("text", expression))
        return result["result"].get("value")

    async def screen(self):
        """The canvas pixels."""
        data = await self.evaluate("""(() => {
            const c = document.getElementById('screen');
            const d = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
            let s = '';
            for (let i = 0; i < d.length; i += 32768) s += String.fromCharCode.apply(null, d.subarray(i, i + 32768));
            return btoa(s);
        })()""")
        return Screen(base64.b64decode(data))

    async def canvas_box(self):
        return await self.evaluate("""(() => {
            const r = document.getElementById('screen').getBoundingClientRect();
            return {left: r.left, top: r.top, width: r.width, height: r.height,
                    viewWidth: window.innerWidth, viewHeight: window.innerHeight};
        })()""")

    async def page_point(self, x, y):
        """The page position of the centre of screen pixel (x, y)."""
        box = await self.canvas_box()
        return (box["left"] + (x + 0.5) * box["width"] / WIDTH,
                box["top"] + (y + 0.5) * box["height"] / HEIGHT)

    async def key(self, key, code, text=None, vk=0, modifiers=0):
        params = dict(key=key, code=code, windowsVirtualKeyCode=vk, nativeVirtualKeyCode=vk,
                      modifiers=modifiers)
        if text is not None:
            await self.send("Input.dispatchKeyEvent", type="keyDown", text=text, unmodifiedText=text, **params)
        else:
            await self.send("Input.dispatchKeyEvent", type="rawKeyDown", **params)
        await self.send("Input.dispatchKeyEvent", type="keyUp", **params)

    async def type_text(self, text):
        for ch in text:
            if ch.isalpha():
                code, vk = "Key" + ch.upper(), ord(ch.upper())
            elif ch.isdigit():
                code, vk = "Digit" + ch, ord(ch)
            elif ch == " ":
                code, vk = "Space", 32
            else:
                code, vk = "", 0
            await self.key(ch, code, text=ch, vk=vk)

    async def enter(self):
        await self.key("Enter", "Enter", text="\r", vk=13)

    async def mouse(self, kind, x, y, button="none", buttons=0):
        px, py = await self.page_point(x, y)
        await self.send("Input.dispatchMouseEvent", type=kind, x=px, y=py, button=button,
                        buttons=buttons, clickCount=1 if kind != "mouseMoved" else 0)

    async def screenshot(self):
        shot = await self.send("Page.captureScreenshot", format="png")
        return base64.b64decode(shot["data"])

    async def close(self):
        await self.socket.close()
        self.reader.cancel()


async def wait_for(predicate, timeout, interval=0.05):
    """Polls an async predicate until it gives a true value; returns it, or None at the timeout."""
    deadline = time.monotonic() + timeout
    while True:
        value = await predicate()
        if value:
            return value
        if time.monotonic() > deadline:
            return None
        await asyncio.sleep(interval)


def file_sizes(site, names=("quorix.wasm", "quorix.js", "quorix.data")):
    """name -> (bytes, gzip -9 bytes)."""
    sizes = {}
    for name in names:
        data = open(os.path.join(site, name), "rb").read()
        sizes[name] = (len(data), len(gzip.compress(data, 9)))
    return sizes
