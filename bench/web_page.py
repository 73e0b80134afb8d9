"""The browser page's figures: the size of the built files (and gzipped),
the time from navigation to the first frame and to the prompt, and the
processor time of all the browser's processes over 10 s idle at the prompt
with the audio suspended. Prints figures and targets; not a test.

usage: /usr/bin/python3 bench/web_page.py [SITE-DIR]   (build it with bash scripts/web.sh --build)
"""

import asyncio
import os
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "web"))
import quorix_browser as qb  # noqa: E402

IDLE_SECONDS = 10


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
        cpu0, t0 = browser.cpu_seconds(), time.monotonic()
        await asyncio.sleep(IDLE_SECONDS)
        cpu1, t1 = browser.cpu_seconds(), time.monotonic()
        frames1 = await page.evaluate("Module.quorixPage.frames")
        return (cpu1 - cpu0) / (t1 - t0), frames1 - frames0, audio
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
    print("  quorix.wasm  %7.1f KB  gzip %6.1f KB   (targets: under 600 KB, 200 KB gzip)  %s"
          % (wasm / 1024, wasm_gz / 1024, verdict(wasm < 600 * 1024 and wasm_gz < 200 * 1024)))
    print("  quorix.js    %7.1f KB  gzip %6.1f KB" % (js / 1024, js_gz / 1024))
    print("  quorix.data  %7.1f KB" % (data / 1024))
    runs = 5
    firsts, prompts = asyncio.run(measure(site, runs))
    cpu, frames, audio = asyncio.run(measure_idle(site))
    firsts.sort()
    prompts.sort()
    print("  navigation to first frame  %5.0f ms median of %d (%.0f..%.0f)   (target: under 100 ms)  %s"
          % (firsts[runs // 2], runs, firsts[0], firsts[-1], verdict(firsts[runs // 2] < 100)))
    print("  navigation to the prompt   %5.0f ms median of %d (%.0f..%.0f)"
          % (prompts[runs // 2], runs, prompts[0], prompts[-1]))
    print("  idle at the prompt, %d s: %.2f %% of one core, all browser processes, %d frames, audio %s"
          "   (target: under 2 %%)  %s" % (IDLE_SECONDS, cpu * 100, frames, audio, verdict(cpu < 0.02)))


if __name__ == "__main__":
    main()
