"""The browser page's figures: the size of the built files (and gzipped),
the time from navigation to the first frame and to the prompt, and the
processor time of all the browser's processes over 20 s idle at the prompt
with the audio suspended, beside the floor: a trivial static page idling in
the same headless Chromium, in a browser of its own just the same. Prints
figures and targets; not a test.

usage: /usr/bin/python3 bench/web_page.py [SITE-DIR]   (build it with bash scripts/web.sh --build)
"""

import asyncio
import os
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
BLINK_PAGE = """<!doctype html><html><head><title>blink</title><style>
html, body { margin: 0; height: 100%; background: #000; }
#screen { display: block; aspect-ratio: 4 / 3; width: min(100vw, calc((100vh - 6em) * 4 / 3));
          height: auto; image-rendering: pixelated; }
</style></head><body><canvas id="screen" width="640" height="350"></canvas><script>
var c = document.getElementById('screen').getContext('2d', { alpha: false, desynchronized: true });
c.fillStyle = '#0000aa'; c.fillRect(0, 0, 640, 350);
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
    '<canvas id="screen" width="640" height="350"></canvas><script>',
    '<div style="position: relative"><canvas id="screen" width="640" height="350"></canvas>'
    '<div id="cursor" style="position: absolute; background: #fff"></div></div><script>').replace(
    "setInterval(function () { shown = !shown; c.putImageData(shown ? on : off, 40, 180); }, 250);",
    "var s = document.getElementById('screen').style, k = document.getElementById('cursor').style;\n"
    "var box = document.getElementById('screen').getBoundingClientRect(), sx = box.width / 640, sy = box.height / 350;\n"
    "k.left = 40 * sx + 'px'; k.top = 180 * sy + 'px'; k.width = 8 * sx + 'px'; k.height = sy + 'px';\n"
    "setInterval(function () { shown = !shown; k.visibility = shown ? 'visible' : 'hidden'; }, 250);")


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


async def measure_idle(site):
    """A browser of its own with the one page, idle at the prompt; no
    protocol traffic while measuring."""
    server, url = qb.serve(site)
    browser = qb.Browser()
    page = None
    try:
        page = await qb.DevTools.connect(browser.page_socket())
        await page.send("Page.enable")
        await page.send("Page.navigate", url=url)
        await qb.wait_for(lambda: page.evaluate("window.Module && Module.quorixPage && Module.quorixPage.frames"), 20)
        await page.mouse("mouseMoved", 380, 215)
        if not await qb.wait_for(lambda: at_prompt(page), 30, 0.1):
            raise SystemExit("the page did not reach the prompt")
        audio = await page.evaluate("Module.quorixPage.speaker.state()")
        await asyncio.sleep(3)  # the page settles after the load
        frames0 = await page.evaluate("Module.quorixPage.frames")
        split0, cpu0, t0 = browser.cpu_by_process(), browser.cpu_seconds(), time.monotonic()
        await asyncio.sleep(IDLE_SECONDS)
        split1, cpu1, t1 = browser.cpu_by_process(), browser.cpu_seconds(), time.monotonic()
        frames1 = await page.evaluate("Module.quorixPage.frames")
        return (cpu1 - cpu0) / (t1 - t0), frames1 - frames0, audio, split_by_process(split0, split1, t1 - t0)
    finally:
        if page is not None:
            await page.close()
        browser.close()
        server.shutdown()


def split_by_process(before, after, seconds):
    """Percent of a core by the kind of browser process, largest first."""
    kinds = {}
    for pid, (kind, used) in after.items():
        kinds[kind] = kinds.get(kind, 0) + used - before.get(pid, (kind, 0))[1]
    return ", ".join("%s %.2f %%" % (kind, used / seconds * 100)
                     for kind, used in sorted(kinds.items(), key=lambda item: -item[1]) if used > 0)


async def measure_page_idle(text):
    """A page of its own, idle in its own browser, measured as the lab is."""
    with tempfile.TemporaryDirectory() as site:
        with open(os.path.join(site, "index.html"), "w") as page_file:
            page_file.write(text)
        server, url = qb.serve(site)
        browser = qb.Browser()
        page = None
        try:
            page = await qb.DevTools.connect(browser.page_socket())
            await page.send("Page.enable")
            await page.send("Page.navigate", url=url)
            await qb.wait_for(lambda: page.evaluate("document.readyState === 'complete'"), 20)
            await asyncio.sleep(3)
            split0, cpu0, t0 = browser.cpu_by_process(), browser.cpu_seconds(), time.monotonic()
            await asyncio.sleep(IDLE_SECONDS)
            split1, cpu1, t1 = browser.cpu_by_process(), browser.cpu_seconds(), time.monotonic()
            return (cpu1 - cpu0) / (t1 - t0), split_by_process(split0, split1, t1 - t0)
        finally:
            if page is not None:
                await page.close()
            browser.close()
            server.shutdown()


def main():
    site = sys.argv[1] if len(sys.argv) > 1 else os.path.join(qb.SOURCE, "build", "web", "site")
    sizes = qb.file_sizes(site)
    print("web page: %s" % site)
    wasm, wasm_gz = sizes["quorix.wasm"]
    js, js_gz = sizes["quorix.js"]
    data, _ = sizes["quorix.data"]
    print("  quorix.wasm  %7.1f KB  gzip %6.1f KB   (targets: at most 500 KB, 170 KB gzip)  %s"
          % (wasm / 1024, wasm_gz / 1024, verdict(wasm <= 500 * 1024 and wasm_gz <= 170 * 1024)))
    print("  quorix.js    %7.1f KB  gzip %6.1f KB" % (js / 1024, js_gz / 1024))
    print("  quorix.data  %7.1f KB" % (data / 1024))
    runs = 5
    firsts, prompts = asyncio.run(measure(site, runs))
    cpu, frames, audio, split = asyncio.run(measure_idle(site))
    floor, floor_split = asyncio.run(measure_page_idle(TRIVIAL_PAGE))
    timer, timer_split = asyncio.run(measure_page_idle(TIMER_PAGE))
    blink, blink_split = asyncio.run(measure_page_idle(BLINK_PAGE))
    overlay, overlay_split = asyncio.run(measure_page_idle(OVERLAY_PAGE))
    firsts.sort()
    prompts.sort()
    print("  navigation to first frame  %5.0f ms median of %d (%.0f..%.0f)   (target: under 100 ms)  %s"
          % (firsts[runs // 2], runs, firsts[0], firsts[-1], verdict(firsts[runs // 2] < 100)))
    print("  navigation to the prompt   %5.0f ms median of %d (%.0f..%.0f)"
          % (prompts[runs // 2], runs, prompts[0], prompts[-1]))
    ratio = cpu / floor if floor > 0 else float("inf")
    def against_floor(value):
        return value / floor if floor > 0 else float("inf")
    print("  idle at the prompt, %d s: %.2f %% of one core, all browser processes, %d frames, audio %s"
          % (IDLE_SECONDS, cpu * 100, frames, audio))
    print("      by process: %s" % split)
    print("  a trivial static page, the same: %.2f %% (ratio %.1f)   (target: at most 2x the trivial page)  %s"
          % (floor * 100, ratio, verdict(ratio <= 2)))
    print("      by process: %s" % floor_split)
    print("  the floor of a blink, each page alone in the same browser:")
    for name, value, parts in [
            ("woken 4 times a second, drawing nothing", timer, timer_split),
            ("an 8 x 1 cursor put on the same canvas 4 times a second", blink, blink_split),
            ("the same blink as an element over an unchanging canvas", overlay, overlay_split)]:
        print("    %s: %.2f %% (ratio %.1f)" % (name, value * 100, against_floor(value)))
        print("      by process: %s" % parts)
    print("  the lab beside the blink-only page: ratio %.1f" % (cpu / blink if blink > 0 else float("inf")))


if __name__ == "__main__":
    main()
