"""The browser page's figures: the size of the built files (and gzipped),
the time from navigation to the first frame and to the prompt, and the
processor time of all the browser's processes over 20 s idle at the prompt
with the audio suspended, beside its floors over the same seconds, each page
alone in a headless Chromium of its own just the same: a trivial static
page, and the floor of a text cursor's blink. Prints figures and targets;
not a test.

usage: /usr/bin/python3 bench/web_page.py [SITE-DIR] [--runs N] [--age SECONDS]
       (build the page with bash scripts/web.sh --build)
"""

import asyncio
import os
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "web"))
import quorix_browser as qb  # noqa: E402

IDLE_SECONDS = 20
TRIVIAL_PAGE = "<!doctype html><html><head><title>idle</title></head><body><p>An idle page.</p></body></html>\n"
# What the lab's idle page does and nothing else: the same canvas, scaled as
# the lab's page scales it, whose 8 x 1 text cursor is put on it 4 times a
# second, only those 8 pixels.
CANVAS = '<canvas id="screen" width="%d" height="%d"></canvas>' % (qb.WIDTH, qb.HEIGHT)
BLINK_PAGE = """<!doctype html><html><head><title>blink</title><style>
html, body { margin: 0; height: 100%; background: #000; }
#screen { display: block; aspect-ratio: 4 / 3; width: min(100vw, calc((100vh - 6em) * 4 / 3));
          height: auto; image-rendering: pixelated; }
</style></head><body>""" + CANVAS + """<script>
var c = document.getElementById('screen').getContext('2d', { alpha: false, desynchronized: true });
c.fillStyle = '#0000aa'; c.fillRect(0, 0, c.canvas.width, c.canvas.height);
var on = c.createImageData(8, 1), off = c.createImageData(8, 1), shown = false;
for (var i = 0; i < 32; i += 4) { on.data[i] = on.data[i + 1] = on.data[i + 2] = 255; on.data[i + 3] = 255;
  off.data[i + 2] = 85; off.data[i + 3] = 255; }
setInterval(function () { shown = !shown; c.putImageData(shown ? on : off, 40, 180); }, 250);
</script></body></html>
"""
# The same page woken 4 times a second, drawing nothing: what the timer of a
# blink costs before anything is shown.
TIMER_PAGE = BLINK_PAGE.replace("shown = !shown; c.putImageData(shown ? on : off, 40, 180);", "shown = !shown;")
# The same blink as a small element over a canvas that never changes: a
# canvas of its own would be cheaper only if the upload of the big canvas
# were what a blink costs.
OVERLAY_PAGE = BLINK_PAGE.replace(
    CANVAS + '<script>',
    '<div style="position: relative">' + CANVAS +
    '<div id="cursor" style="position: absolute; background: #fff"></div></div><script>').replace(
    "setInterval(function () { shown = !shown; c.putImageData(shown ? on : off, 40, 180); }, 250);",
    "var s = document.getElementById('screen').style, k = document.getElementById('cursor').style;\n"
    "var e = document.getElementById('screen'), box = e.getBoundingClientRect();\n"
    "var sx = box.width / e.width, sy = box.height / e.height;\n"
    "k.left = 40 * sx + 'px'; k.top = 180 * sy + 'px'; k.width = 8 * sx + 'px'; k.height = sy + 'px';\n"
    "setInterval(function () { shown = !shown; k.visibility = shown ? 'visible' : 'hidden'; }, 250);")
# The same blink from a small program that waits between blinks as the lab
# waits: it yields to the browser through ASYNCIFY and a timer resumes it. It
# puts the same 8 pixels from its memory; what it costs beyond the blink-only
# page is the price of waiting that way, and what the lab costs beyond it is
# the lab's own work at each wake.
PROGRAM_SOURCE = r"""#include <emscripten.h>
#include <stdint.h>
EM_JS(void, put_rect, (const uint8_t* rgba, int x, int y, int w, int h), {
  Module.context.putImageData(new ImageData(new Uint8ClampedArray(HEAPU8.buffer, rgba, w * h * 4), w, h), x, y);
});
EM_ASYNC_JS(void, wait_ms, (double ms), {
  await new Promise(function (resolve) { setTimeout(resolve, ms); });
});
int main(void) {
  static uint8_t on[32], off[32];
  for (int i = 0; i < 32; i += 4) {
    on[i] = on[i + 1] = on[i + 2] = 255;
    on[i + 3] = off[i + 3] = 255;
    off[i + 2] = 85;
  }
  for (int shown = 1;; shown = !shown) {
    put_rect(shown ? on : off, 40, 180, 8, 1);
    wait_ms(250);
  }
}
"""
PROGRAM_PAGE = BLINK_PAGE[:BLINK_PAGE.index("var on = ")] + (
    "var Module = { context: c };\n</script><script src=\"program.js\"></script></body></html>\n")


def verdict(met):
    return "met" if met else "MISSED"


async def at_prompt(page):
    lines = (await page.screen()).console_lines()
    text = [line for line in lines if line]
    return text and text[-1] == "C:\\>"


async def measure(site, runs):
    server, url = qb.serve(site)
    browser = qb.Browser()
    page = None
    try:
        page = await qb.DevTools.connect(browser.page_socket())
        await page.send("Page.enable")
        firsts, prompts = [], []
        for run in range(runs):
            # A first visit each time: the same files under new addresses, so
            # nothing comes from the cache.
            await page.send("Page.navigate", url="%sfresh/%d/" % (url, run))
            first = await qb.wait_for(lambda: page.evaluate(
                "window.Module && Module.quorixPage && Module.quorixPage.firstFrameMs"), 20, 0.01)
            await page.mouse("mouseMoved", 380, 215)
            ok = await qb.wait_for(lambda: at_prompt(page), 30, 0.05)
            prompt = await page.evaluate("Module.quorixPage.firstInputWaitMs")
            if first is None or not ok or prompt is None:
                raise SystemExit("the page did not reach the prompt")
            firsts.append(first)
            prompts.append(prompt)
        return firsts, prompts
    finally:
        if page is not None:
            await page.close()
        browser.close()
        server.shutdown()


# Every browser does some work of its own at about half a minute after it
# starts (a database maintenance, a load of stored entries, a full garbage
# collection in its renderers): each page is measured over the same seconds
# of its browser's life, after that, so that no page has it and another not.
# In the first minutes at the prompt the renderer also compiles the
# program's busiest functions once more, optimised (up to 40 ms each, in its
# workers); --age 300 measures after that.
BROWSER_AGE = 40
FLOORS = [("trivial", "a trivial static page", TRIVIAL_PAGE),
          ("timer", "woken 4 times a second, drawing nothing", TIMER_PAGE),
          ("blink", "an 8 x 1 cursor put on the same canvas 4 times a second", BLINK_PAGE),
          ("overlay", "the same blink as an element over an unchanging canvas", OVERLAY_PAGE),
          ("program", "the same blink from a small program waiting as the lab waits", PROGRAM_PAGE)]


def build_program(folder):
    """Compiles the waiting program into `folder` as the page is compiled
    (Debian's emscripten, for size, ASYNCIFY); False when it cannot."""
    emcc = shutil.which("emcc")
    if emcc is None:
        return False
    source = os.path.join(folder, "program.c")
    with open(source, "w") as source_file:
        source_file.write(PROGRAM_SOURCE)
    environment = dict(os.environ, NODE_PATH=os.environ.get("NODE_PATH", "/usr/share/nodejs"))
    done = subprocess.run([emcc, "-Os", "-sASYNCIFY", "-sENVIRONMENT=web", source,
                           "-o", os.path.join(folder, "program.js")],
                          env=environment, stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
    return done.returncode == 0


# Chromium's threads by the names they give themselves.
THREADS = {"ThreadPoolForeg": "workers", "ThreadPoolBackgr": "workers", "ThreadPoolSingl": "workers",
           "Chrome_ChildIOT": "IPC", "Chrome_IOThread": "IPC", "Compositor": "compositor",
           "VizCompositorTh": "compositor"}


class Idle:
    """One page idling in a browser of its own."""

    def __init__(self, url):
        self.url = url
        self.started = time.monotonic()
        self.browser = qb.Browser()
        self.page = None

    async def open(self):
        self.page = await qb.DevTools.connect(self.browser.page_socket())
        await self.page.send("Page.enable")
        await self.page.send("Page.navigate", url=self.url)

    async def task_seconds(self):
        """The page's main thread: the time of all its tasks so far."""
        answer = await self.page.send("Performance.getMetrics")
        return next(m["value"] for m in answer["metrics"] if m["name"] == "TaskDuration")

    async def begin(self):
        self.tasks0 = await self.task_seconds()
        self.threads0, self.t0 = self.browser.cpu_by_thread(), time.monotonic()

    async def end(self):
        threads1, t1 = self.browser.cpu_by_thread(), time.monotonic()
        seconds = t1 - self.t0
        self.tasks = (await self.task_seconds() - self.tasks0) / seconds
        # Fractions of a core by the kind of process and by its threads: the
        # main thread (in the renderer: script, layout, painting), the
        # workers (compilers, garbage collection, files), the others.
        self.kinds, self.threads = {}, {}
        for (pid, tid), (kind, name, used) in threads1.items():
            share = (used - self.threads0.get((pid, tid), (kind, name, 0))[2]) / seconds
            self.kinds[kind] = self.kinds.get(kind, 0) + share
            part = (kind, "main thread" if tid == pid else THREADS.get(name, "others"))
            self.threads[part] = self.threads.get(part, 0) + share
        self.cpu = sum(self.kinds.values())

    async def close(self):
        if self.page is not None:
            await self.page.close()
        self.browser.close()


async def measure_idle(site, age):
    """The lab idle at the prompt and each floor page idle, each alone in a
    browser of its own, all started together and measured over the same
    seconds (the same load on a shared machine); no protocol traffic while
    measuring."""
    server, url = qb.serve(site)
    floors_dir = tempfile.TemporaryDirectory()
    floors = FLOORS if build_program(floors_dir.name) else [f for f in FLOORS if f[0] != "program"]
    for name, _, text in floors:
        with open(os.path.join(floors_dir.name, name + ".html"), "w") as page_file:
            page_file.write(text)
    floor_server, floor_url = qb.serve(floors_dir.name)
    pages = {}
    try:
        pages["lab"] = Idle(url)
        for name, _, _ in floors:
            pages[name] = Idle("%s%s.html" % (floor_url, name))
        for idle in pages.values():
            await idle.open()
        lab = pages["lab"].page
        await qb.wait_for(lambda: lab.evaluate("window.Module && Module.quorixPage && Module.quorixPage.frames"), 20)
        await lab.mouse("mouseMoved", 380, 215)
        if not await qb.wait_for(lambda: at_prompt(lab), 30, 0.1):
            raise SystemExit("the page did not reach the prompt")
        audio = await lab.evaluate("Module.quorixPage.speaker.state()")
        for idle in pages.values():
            await idle.page.send("Performance.enable")
        youngest = max(idle.started for idle in pages.values())
        await asyncio.sleep(max(3, youngest + age - time.monotonic()))
        frames0 = await lab.evaluate("Module.quorixPage.frames")
        load0 = os.getloadavg()[0]
        for idle in pages.values():
            await idle.begin()
        await asyncio.sleep(IDLE_SECONDS)
        for idle in pages.values():
            await idle.end()
        load1 = os.getloadavg()[0]
        frames = await lab.evaluate("Module.quorixPage.frames") - frames0
        return pages, frames, audio, (load0, load1)
    finally:
        for idle in pages.values():
            await idle.close()
        server.shutdown()
        floor_server.shutdown()
        floors_dir.cleanup()


def split_text(idle):
    """Percent of a core by the kind of browser process, largest first, each
    also by its threads."""
    parts = []
    for kind, used in sorted(idle.kinds.items(), key=lambda item: -item[1]):
        if used < 0.00005:
            continue
        threads = sorted(((part, share) for (k, part), share in idle.threads.items() if k == kind),
                         key=lambda item: -item[1])
        shown = ", ".join("%s %.2f" % (part, share * 100) for part, share in threads if share >= 0.00005)
        parts.append("%s %.2f %%%s" % (kind, used * 100, " (%s)" % shown if shown else ""))
    return ", ".join(parts)


def beside(lab, floor):
    """The lab's ratio to a floor page and what it uses more, by process kind
    and by thread."""
    more = [(kind, lab.kinds.get(kind, 0) - floor.kinds.get(kind, 0)) for kind in set(lab.kinds) | set(floor.kinds)]
    more += [("%s's %s" % part, lab.threads.get(part, 0) - floor.threads.get(part, 0))
             for part in set(lab.threads) | set(floor.threads)]
    more = [(name, used) for name, used in more if abs(used) >= 0.0002]
    more.sort(key=lambda item: -abs(item[1]))
    return "x%.2f; the lab's more: %s" % (
        lab.cpu / floor.cpu if floor.cpu > 0 else float("inf"),
        ", ".join("%s %+.2f %%" % (name, used * 100) for name, used in more))


def report_idle(run, age, pages, frames, audio, load):
    lab, trivial = pages["lab"], pages["trivial"]
    wakes = 4 * IDLE_SECONDS  # the lab blinks 4 times a second, as do the floors

    def against_trivial(value):
        return value / trivial.cpu if trivial.cpu > 0 else float("inf")

    def tasks(idle):
        return "main-thread tasks %.2f ms a wake" % (idle.tasks * IDLE_SECONDS * 1000 / wakes)

    print("  idle, %d s from %d s after each browser's start (run %d, load %.1f to %.1f); every page alone "
          "in a browser of its own, all over the same seconds:" % (IDLE_SECONDS, age, run, *load))
    print("    the lab at the prompt: %.2f %% of one core, all browser processes (ratio %.1f), %d frames, "
          "audio %s   (target: at most 2x the trivial page)  %s"
          % (lab.cpu * 100, against_trivial(lab.cpu), frames, audio, verdict(lab.cpu <= 2 * trivial.cpu)))
    print("      by process: %s; %s" % (split_text(lab), tasks(lab)))
    for name, title, _ in FLOORS:
        if name not in pages:
            print("    %s: not measured (no emcc to build it)" % title)
            continue
        idle = pages[name]
        print("    %s: %.2f %% (ratio %.1f)" % (title, idle.cpu * 100, against_trivial(idle.cpu)))
        print("      by process: %s%s" % (split_text(idle), "" if name == "trivial" else "; " + tasks(idle)))
    print("    the lab beside the blink-only page: %s" % beside(lab, pages["blink"]))
    if "program" in pages:
        print("    the lab beside the waiting program: %s" % beside(lab, pages["program"]))


def main():
    arguments = sys.argv[1:]

    def option(name, default):
        if name not in arguments:
            return default
        at = arguments.index(name)
        value = int(arguments[at + 1])
        del arguments[at:at + 2]
        return value

    runs = option("--runs", 1)
    age = option("--age", BROWSER_AGE)
    site = arguments[0] if arguments else os.path.join(qb.SOURCE, "build", "web", "site")
    sizes = qb.file_sizes(site)
    print("web page: %s" % site)
    wasm, wasm_gz = sizes["quorix.wasm"]
    js, js_gz = sizes["quorix.js"]
    data, _ = sizes["quorix.data"]
    print("  quorix.wasm  %7.1f KB  gzip %6.1f KB   (targets: at most 500 KB, 170 KB gzip)  %s"
          % (wasm / 1024, wasm_gz / 1024, verdict(wasm <= 500 * 1024 and wasm_gz <= 170 * 1024)))
    print("  quorix.js    %7.1f KB  gzip %6.1f KB" % (js / 1024, js_gz / 1024))
    print("  quorix.data  %7.1f KB" % (data / 1024))
    visits = 5
    firsts, prompts = asyncio.run(measure(site, visits))
    firsts.sort()
    prompts.sort()
    print("  navigation to first frame  %5.0f ms median of %d (%.0f..%.0f)   (target: under 100 ms)  %s"
          % (firsts[visits // 2], visits, firsts[0], firsts[-1], verdict(firsts[visits // 2] < 100)))
    print("  navigation to the prompt   %5.0f ms median of %d (%.0f..%.0f)"
          % (prompts[visits // 2], visits, prompts[0], prompts[-1]))
    results = []
    for run in range(1, runs + 1):
        pages, frames, audio, load = asyncio.run(measure_idle(site, age))
        report_idle(run, age, pages, frames, audio, load)
        results.append(pages)
    if runs > 1:
        print("  over %d runs (lowest..highest):" % runs)
        for name, title in [("lab", "the lab at the prompt")] + [(n, t) for n, t, _ in FLOORS]:
            values = sorted(r[name].cpu * 100 for r in results if name in r)
            if values:
                print("    %s: %.2f..%.2f %%" % (title, values[0], values[-1]))
        for name, title in [("trivial", "the trivial page"), ("blink", "the blink-only page"),
                            ("program", "the waiting program")]:
            ratios = sorted(r["lab"].cpu / r[name].cpu for r in results if name in r and r[name].cpu > 0)
            if ratios:
                print("    the lab against %s x%.2f..x%.2f" % (title, ratios[0], ratios[-1]))

if __name__ == "__main__":
    main()
