"""The browser test: the built page (build/web/site) in a real headless
Chromium, driven through its DevTools protocol as a person would use it. It
waits for the prompt, types VER and DIR, clicks and drags, drags floppy 3
into drive A: and lists it, quits from the menu, reads the console
back from the canvas pixels and the desktop colours from a screenshot, checks
that the loudspeaker stays suspended while silent, that F12 downloads the
screen as a PNG, that a waiting box and a tune nobody hears are named on the
line under the canvas, that the wheel turns the console back, and quits; then
that a laboratory the desktop program saved opens in the page (by its
address, dropped, chosen in the file chooser) and one the page saves opens in
the desktop program.

usage: /usr/bin/python3 tests/web/browser_test.py [SITE-DIR] [--keep DIR]
(bash tests/web/browser_test.sh sets up, builds and runs it.)
"""

import asyncio
import json
import os
import re
import shutil
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import browser_access  # noqa: E402
import quorix_browser as qb  # noqa: E402

VERSION_LINE = "restricted simulation of DOS 3.2"
PROMPT = "C:\\>"

passed, failed = 0, 0
keep = None


def ok(message):
    global passed
    passed += 1
    print("ok: " + message, flush=True)


def fail(message):
    global failed
    failed += 1
    print("FAIL: " + message, flush=True)


def check(condition, message, detail=""):
    if condition:
        ok(message)
    else:
        fail(message + (": " + detail if detail else ""))
    return condition


def show(lines):
    return "\n    | " + "\n    | ".join(lines)


async def console(page):
    return (await page.screen()).console_lines()


def last_text_line(lines):
    text = [line for line in lines if line]
    return text[-1] if text else ""


async def wait_prompt(page, timeout):
    """The console's lines once the line editor waits at an empty prompt."""
    async def ready():
        lines = await console(page)
        return lines if last_text_line(lines) == PROMPT else None
    return await qb.wait_for(ready, timeout, 0.1)


# The page's program comes down on every first visit, often over a school's
# shared line: it stays within 170 KB gzip, whatever is added.
WASM_GZIP_BUDGET = 170 * 1024


async def run(site):
    wasm, wasm_gzip = qb.file_sizes(site)["quorix.wasm"]
    check(wasm_gzip <= WASM_GZIP_BUDGET,
          "quorix.wasm is %d bytes, %d gzip: within its budget of %d gzip" % (wasm, wasm_gzip, WASM_GZIP_BUDGET))
    server, url = qb.serve(site)
    browser = qb.Browser()
    page = None
    try:
        page = await qb.DevTools.connect(browser.page_socket())
        await page.send("Page.enable")
        await page.send("Runtime.enable")

        # --- loading and the boot ----------------------------------------------
        await page.send("Page.navigate", url=url)
        first = await qb.wait_for(lambda: page.evaluate(
            "window.Module && Module.quorixPage ? Module.quorixPage.firstFrameMs : null"), 20)
        check(first is not None, "the page put a first frame on the canvas (%.0f ms after navigation)" % (first or 0))
        check(await page.evaluate("Module.quorixPage.speaker.state()") == "none",
              "no audio before the first user gesture")
        # The drawn mouse cursor is colour 15 like the text: park it on the empty desktop.
        await page.mouse("mouseMoved", 380, 215)
        lines = await wait_prompt(page, 30)
        if not check(lines is not None, "the console reaches the prompt " + PROMPT,
                     show(await console(page))):
            return
        check(VERSION_LINE in lines, "the boot shows '%s'" % VERSION_LINE, show(lines))
        box = await page.canvas_box()
        ratio = box["width"] / box["height"]
        check(abs(ratio - 4 / 3) < 0.01, "the canvas is 4:3 (%.0f x %.0f)" % (box["width"], box["height"]))
        check(box["left"] >= 0 and box["top"] >= 0 and box["left"] + box["width"] <= box["viewWidth"] + 0.5
              and box["top"] + box["height"] <= box["viewHeight"] + 0.5,
              "the canvas fits the %d x %d window" % (box["viewWidth"], box["viewHeight"]))

        # --- VER ------------------------------------------------------------------
        await page.type_text("VER")
        typed = await qb.wait_for(
            lambda: _lines_if(page, lambda ls: last_text_line(ls) == PROMPT + " VER"), 5)
        check(typed is not None, "typed VER shows at the prompt", show(typed or []))
        await page.enter()
        lines = await qb.wait_for(lambda: _lines_if(page, lambda ls: _after(ls, PROMPT + " VER") ==
                                                   [VERSION_LINE, PROMPT]), 10)
        check(lines is not None, "VER answers '%s' on the row below the command, then the prompt" % VERSION_LINE,
              show(await console(page)))
        state = await page.evaluate("Module.quorixPage.speaker.state()")
        check(state == "suspended", "after the first keys the audio context exists and is suspended while silent",
              "state " + str(state))

        # --- DIR: the console scrolls --------------------------------------------
        await page.type_text("DIR")
        await page.enter()
        lines = await qb.wait_for(lambda: _lines_if(page, lambda ls: last_text_line(ls) == PROMPT and
                                                   any("file(s)" in line for line in ls)), 10)
        check(lines is not None, "DIR lists the files and ends at the prompt", show(await console(page)))
        if lines:
            check(any(l.startswith("COMMAND  COM") for l in lines) and "      13 file(s)  20598546 bytes free" in lines,
                  "DIR shows COMMAND.COM and '13 file(s)  20598546 bytes free'", show(lines))
            check(not any("Booting" in line for line in lines), "the console scrolled: the boot's lines are gone",
                  show(lines))

        # --- a beep: the speaker runs while the tone sounds, then is suspended ---
        states = []
        await page.key("b", "KeyB", vk=66, modifiers=2)  # Ctrl+B: the editor beeps (500 Hz, 200 ms)
        for _ in range(40):
            states.append(await page.evaluate("Module.quorixPage.speaker.state()"))
            if "running" in states and states[-1] == "suspended":
                break
            await asyncio.sleep(0.02)
        check("running" in states, "a beep starts the audio context", str(states[:8]))
        check(states[-1] == "suspended", "after the beep the audio context is suspended again", str(states[-3:]))

        # --- the screenshot: colours, sharp pixels ----------------------------------
        shot = await page.screenshot()
        if keep:
            open(os.path.join(keep, "page.png"), "wb").write(shot)
        width, height, rows = qb.decode_png(shot)
        box = await page.canvas_box()
        screen = await page.screen()

        def shot_pixel(x, y):
            px = int(box["left"] + (x + 0.5) * box["width"] / qb.WIDTH)
            py = int(box["top"] + (y + 0.5) * box["height"] / qb.HEIGHT)
            return rows[py][px]
        for (x, y), colour, name in [((5, 200), qb.DESKTOP_BLUE, "desktop background"),
                                     ((5, 25), qb.DESKTOP_BLUE, "desktop background"),
                                     ((370, 200), qb.DESKTOP_BLUE, "desktop background"),
                                     ((15, 35), qb.CONSOLE_BACK, "console corner"),
                                     ((345, 182), qb.CONSOLE_BACK, "console corner"),
                                     ((341, 100), qb.CONSOLE_BACK, "console's last column")]:
            check(shot_pixel(x, y) == colour and screen.pixel(x, y) == colour,
                  "%s at (%d, %d) is #%02X%02X%02X in the screenshot and on the canvas" % ((name, x, y) + colour),
                  "screenshot %s, canvas %s" % (shot_pixel(x, y), screen.pixel(x, y)))
        canvas_colours = {screen.pixel(x, y) for y in range(0, qb.HEIGHT, 2) for x in range(0, qb.WIDTH, 2)}
        inside = set()
        x0, y0 = int(box["left"]) + 1, int(box["top"]) + 1
        x1, y1 = int(box["left"] + box["width"]) - 1, int(box["top"] + box["height"]) - 1
        for py in range(y0, y1, 3):
            for px in range(x0, x1, 3):
                inside.add(rows[py][px])
        check(inside <= canvas_colours, "the screenshot shows only the screen's own colours: sharp pixels, "
              "no blending (%d colours)" % len(inside), str(sorted(inside - canvas_colours)[:5]))
        # Scaled by a factor that is not whole, a pixel's centre may land on its
        # neighbour's block; it must never land further away.
        exact, misplaced, samples = 0, 0, 0
        for y in range(1, qb.HEIGHT - 1, 7):
            for x in range(1, qb.WIDTH - 1, 7):
                samples += 1
                seen = shot_pixel(x, y)
                if seen == screen.pixel(x, y):
                    exact += 1
                elif all(seen != screen.pixel(x + dx, y + dy) for dx in (-1, 0, 1) for dy in (-1, 0, 1)):
                    misplaced += 1
        check(misplaced == 0 and exact * 100 >= samples * 98,
              "the screenshot shows the sampled canvas pixels at their places (%d of %d exact, the rest "
              "a neighbour)" % (exact, samples), "%d misplaced" % misplaced)

        # --- F12: the screen downloaded as a PNG --------------------------------------
        downloads = keep or os.path.join(os.path.dirname(os.path.abspath(site)), "downloads")
        os.makedirs(downloads, exist_ok=True)
        for name in os.listdir(downloads):
            if name.startswith("quorix-"):
                os.remove(os.path.join(downloads, name))
        await page.send("Page.setDownloadBehavior", behavior="allow", downloadPath=downloads)
        await page.key("F12", "F12", vk=123)
        name = await qb.wait_for(lambda: page.evaluate("Module.quorixPage.lastDownload"), 10)
        path = os.path.join(downloads, name or "none")

        async def downloaded():
            return os.path.exists(path) and os.path.getsize(path) > 0
        got = name is not None and await qb.wait_for(downloaded, 10)
        check(got and re.fullmatch(r"quorix-\d{8}-\d{6}\.png", name) is not None,
              "F12 downloads the screen as quorix-YYYYMMDD-HHMMSS.png", str(name))
        if got:
            width, height, rows = qb.decode_png(open(path, "rb").read())
            screen = await page.screen()
            # The download leaves out the mouse cursor (parked at 380, 215); the
            # console's text cursor may blink between the two looks.
            differ = [(x, y) for y in range(height) for x in range(width)
                      if rows[y][x] != screen.pixel(x, y)]
            strays = [(x, y) for x, y in differ
                      if not (380 <= x < 400 and 215 <= y < 235) and not (15 <= x <= 345 and 35 <= y <= 182)]
            check((width, height) == (qb.WIDTH, qb.HEIGHT) and not strays and len(differ) < 400,
                  "the downloaded PNG is as large as the screen, with the canvas's exact colours (%d pixels differ, all "
                  "under the mouse or the blinking cursor)" % len(differ),
                  "%d x %d, strays %s" % (width, height, strays[:5]))
        lines = await console(page)
        check(last_text_line(lines) == PROMPT, "F12 typed nothing: the console still waits at an empty prompt",
              show(lines))

        # --- the mouse: a click, a drag ----------------------------------------------
        await page.mouse("mouseMoved", 5, 200)
        await page.mouse("mousePressed", 5, 200, "left", 1)
        await page.mouse("mouseReleased", 5, 200, "left", 0)

        async def arrow_at(x, y):
            s = await page.screen()
            return s.pixel(x + 2, y + 5) == qb.TEXT_COLOUR and s.pixel(x + 1, y + 3) == qb.TEXT_COLOUR
        check(await qb.wait_for(lambda: arrow_at(5, 200), 5), "after a click at (5, 200) the arrow cursor is "
              "drawn there")
        s = await page.screen()
        check(s.pixel(5, 220) == qb.DESKTOP_BLUE, "the click left the desktop as it was")
        # A drag across the desktop: pressed at one place, moved, released at
        # another.
        await page.mouse("mouseMoved", 380, 215)
        await page.mouse("mousePressed", 380, 215, "left", 1)
        for step in range(1, 11):
            await page.mouse("mouseMoved", 380 - 8 * step, 215 + 5 * step, "left", 1)
            await asyncio.sleep(0.01)
        await page.mouse("mouseReleased", 300, 265, "left", 0)
        check(await qb.wait_for(lambda: arrow_at(300, 265), 5), "after a drag to (300, 265) the cursor is there")
        lines = await console(page)
        check(last_text_line(lines) == PROMPT, "the console still waits at the prompt after the mouse", show(lines))

        # --- a floppy dragged into drive A: ----------------------------------------
        # Floppy 3 from its place at the right onto the computer case.
        await page.mouse("mouseMoved", 589, 120)
        await page.mouse("mousePressed", 589, 120, "left", 1)
        for step in range(1, 11):
            await page.mouse("mouseMoved", 589 - 9 * step, 120 + 3 * step, "left", 1)
            await asyncio.sleep(0.01)
        await page.mouse("mouseReleased", 500, 150, "left", 0)
        await asyncio.sleep(0.3)
        await page.type_text("DIR A:")
        await page.enter()
        lines = await qb.wait_for(lambda: _lines_if(page, lambda ls: last_text_line(ls) == PROMPT and
                                                   any("file(s)" in line for line in _after(ls, PROMPT + " DIR A:"))),
                                  15)
        check(lines is not None and any(l.startswith("SONG     COM") for l in lines) and
              "       6 file(s)    259160 bytes free" in lines,
              "after floppy 3 was dragged into drive A:, DIR A: lists its six programs", show(await console(page)))

        # --- a tune nobody hears: the line under the canvas says so ---------------------
        # As in a page where Web Audio cannot sound: every tone goes unheard.
        await page.evaluate("(() => { const s = Module.quorixPage.speaker; s.heardTone = s.tone;"
                            " s.tone = (hertz) => { s.heardTone(hertz); return false; }; })()")
        await page.type_text("A:SONG")
        await page.enter()
        note, title = "No sound: a tune is playing", "QUORIX (no sound: a tune is playing)"
        said = await qb.wait_for(lambda: page.evaluate(
            "document.getElementById('status').textContent === %r && document.title" % note), 5)
        check(said == title, "while SONG plays unheard the line under the canvas says '%s' and the page's "
              "title '%s'" % (note, title), str(said))
        await page.evaluate("(() => { const s = Module.quorixPage.speaker; s.tone = s.heardTone; })()")
        cleared = await qb.wait_for(lambda: page.evaluate(
            "document.getElementById('status').textContent === '' && document.title === 'QUORIX'"), 30)
        check(cleared, "once the song is over and the prompt waits, the line is empty and the title QUORIX again")
        lines = await wait_prompt(page, 5)
        check(lines is not None, "after SONG the console waits at the prompt", show(await console(page)))

        # --- a tool: its memory count and drive accesses wait deep in the program ---
        # Only what may be on the stack at a wait is instrumented for yielding;
        # the scanner waits inside the tool framework, the tree walk and the drive access.
        await page.type_text("ROVEVUZ C:\\DOS")
        await page.enter()
        lines = await qb.wait_for(lambda: _lines_if(page, lambda ls: last_text_line(ls) == PROMPT and
                                                   "No virus signature was found." in ls), 20)
        check(lines is not None and [line for line in lines if line][-4:] ==
              [" 3 files were scanned.", " Virus scan completed in C:\\DOS", "No virus signature was found.", PROMPT],
              "ROVEVUZ C:\\DOS counts the memory, scans and ends at the prompt", show(await console(page)))

        # --- a waiting box says how it closes, on the line under the canvas ---------------
        await page.key("Escape", "Escape", vk=27)
        await asyncio.sleep(0.2)
        await page.enter()  # About QUORIX
        hint = "Enter, Esc or a right click closes the box"
        said = await qb.wait_for(lambda: page.evaluate(
            "document.getElementById('status').textContent === %r && document.title" % hint), 5)
        check(said == "QUORIX - " + hint, "while the About box waits the line under the canvas says '%s' and "
              "the page's title '%s'" % (hint, "QUORIX - " + hint), str(said))
        await page.enter()
        cleared = await qb.wait_for(lambda: page.evaluate(
            "document.getElementById('status').textContent === '' && document.title === 'QUORIX'"), 5)
        check(cleared, "after the box closed the line is empty and the title QUORIX again")

        # --- the wheel over the monitor turns the console back -------------------------------
        async def marked():
            s = await page.screen()
            return sum(s.pixel(x, y) == qb.TEXT_COLOUR for y in range(172, 179) for x in range(282, 343)) > 150
        px, py = await page.page_point(100, 100)
        await page.send("Input.dispatchMouseEvent", type="mouseWheel", x=px, y=py, deltaX=0, deltaY=-120)
        check(await qb.wait_for(marked, 5), "the wheel over the monitor turns the console back, marked at the "
              "bottom right")
        await page.type_text("V")
        async def live():
            return not await marked()
        check(await qb.wait_for(live, 5), "a typed key returns the console to its live rows")
        await page.key("Backspace", "Backspace", vk=8)
        await page.mouse("mouseMoved", 380, 215)
        lines = await wait_prompt(page, 5)
        check(lines is not None, "the console waits at an empty prompt again", show(await console(page)))

        # --- quitting, from the menu: Esc, then Quit (the fourth item) --------------------
        await page.key("Escape", "Escape", vk=27)
        await asyncio.sleep(0.2)
        for _ in range(3):
            await page.key("ArrowDown", "ArrowDown", vk=40)
            await asyncio.sleep(0.2)
        await page.enter()
        ended = await qb.wait_for(lambda: page.evaluate(
            "document.body.classList.contains('ended') && "
            "getComputedStyle(document.getElementById('screen')).display === 'none' && "
            "document.getElementById('ended').innerText"), 10)
        check(ended == "QUORIX has ended. Reload the page to start again.",
              "after Quit from the menu the page says 'QUORIX has ended. Reload the page to start again.'", str(ended))
        if keep:
            open(os.path.join(keep, "ended.png"), "wb").write(await page.screenshot())

        # --- a lesson by its address -------------------------------------------------------
        await lesson_by_address(page, url)
        await lesson_task_by_keys(page, url)
        # --- touch, the hidden field, the screen in words, axe-core -------------------------
        await browser_access.run_access(page, url, check, wait_prompt, console)

        # --- laboratories between the desktop program and the page ---------------------------
        await laboratories(page, url, site, downloads)

        errors = [e for e in page.events if e.get("method") == "Runtime.exceptionThrown" or
                  (e.get("method") == "Runtime.consoleAPICalled" and e["params"].get("type") == "error")]
        check(not errors, "no error in the page's console", str(errors[:2])[:600])
    finally:
        if page is not None:
            await page.close()
        browser.close()
        server.shutdown()


# A lesson's caption: its text from x 330, its first line 8 pixels below the
# box's top, which stands so that the box ends at y 347 (src/app/lesson).
CAPTION_X = 330
CAPTION_BOTTOM = 347


def caption_top(lines):
    return max(14, CAPTION_BOTTOM - (8 + 9 * (lines + 2) + 4)) + 8


async def lesson_by_address(page, url):
    lessons = sorted(os.path.splitext(name)[0] for name in os.listdir(os.path.join(qb.SOURCE, "lessons"))
                     if name.endswith(".qs"))
    links = await page.evaluate("[...document.querySelectorAll('#lessons a')].map(a => a.getAttribute('href'))")
    check(sorted(links or []) == ["?lesson=" + name for name in lessons],
          "the page lists every shipped lesson as a link under the canvas", str(links))

    script = open(os.path.join(qb.SOURCE, "lessons", "program_virus.qs"), encoding="utf-8").read().splitlines()
    title = next(line[len("@title "):] for line in script if line.startswith("@title "))
    first_caption = next(line[len("@say "):] for line in script if line.startswith("@say ")).split("|")
    await page.send("Page.navigate", url=url + "?lesson=program_virus")
    shown = await qb.wait_for(lambda: page.evaluate(
        "document.title.startsWith(%s) && document.title.includes('(step ') ? document.title : null"
        % json.dumps("QUORIX lesson: " + title)), 40)
    check(shown is not None, "index.html?lesson=program_virus plays the lesson: the title says '%s' and the step"
          % title, str(await page.evaluate("document.title")))

    async def caption():
        lines = (await page.screen()).text_lines(CAPTION_X, caption_top(len(first_caption)), 37,
                                                 len(first_caption))
        return lines if lines == first_caption else None
    read = await qb.wait_for(caption, 20, 0.2)
    check(read is not None, "the first caption reads '%s' on the canvas" % " | ".join(first_caption),
          show((await page.screen()).text_lines(CAPTION_X, caption_top(len(first_caption)), 37,
                                                len(first_caption))))
    await page.enter()
    moved = await qb.wait_for(lambda: page.evaluate(
        "!document.title.includes('(step 1 of') && document.title.includes('(step ') ? document.title : null"), 20)
    check(moved is not None, "Enter at the caption lets the lesson go on: " + str(moved),
          str(await page.evaluate("document.title")))


async def lesson_task_by_keys(page, url):
    """The first task of a shipped lesson done by the learner's own keys: the
    checklist on the canvas and in the title, Alt+3 ticks a check, and a typed
    command finishes the task, which the live region hears as "Done"."""
    def title_has(text):
        return lambda: page.evaluate("document.title.includes(%s) ? document.title : null" % json.dumps(text))

    await page.send("Page.navigate", url=url + "?lesson=unknown_virus")
    began = await qb.wait_for(title_has("(step 1 of"), 40)
    check(began is not None, "index.html?lesson=unknown_virus plays the lesson", str(began))
    await page.enter()  # the first caption
    task = await qb.wait_for(title_has("(task: 0 of 2 done)"), 20)
    check(task is not None, "the first task begins and the title counts its checks: " + str(task),
          str(await page.evaluate("document.title")))

    # The task's three lines, a blank line, its two checks and the count.
    async def checklist(mark):
        lines = (await page.screen()).text_lines(CAPTION_X, caption_top(7), 37, 7)
        return lines if lines[4] == "[%s] floppy 3 is in drive A:" % mark else None
    listed = await qb.wait_for(lambda: checklist(" "), 10, 0.2)
    check(listed is not None and listed[6] == "0 of 2 done",
          "the canvas shows the task's checklist with nothing ticked", show(listed or []))

    await page.key("3", "Digit3", vk=51, modifiers=1)  # Alt+3: floppy 3 into drive A:
    ticked = await qb.wait_for(title_has("(task: 1 of 2 done)"), 20)
    check(ticked is not None, "Alt+3 puts floppy 3 in and ticks its check: " + str(ticked),
          str(await page.evaluate("document.title")))
    check(await qb.wait_for(lambda: checklist("\u221a"), 10, 0.2) is not None,
          "the canvas ticks 'floppy 3 is in drive A:'")

    await page.type_text("zirerazu a: /a")
    await page.enter()
    finished = await browser_access.said_includes(page, "Done: Before any virus comes", 40)
    check(finished, "the typed ZIRERAZU A: /A finishes the task: the live region says 'Done: ...'",
          str((await browser_access.said(page) or [])[-3:]))


# A laboratory the desktop program saved (quorix-script, which saves as the
# window does): Stoned planted on floppy 3, floppy 3 in drive A:, DIR of A:.
DESKTOP_LAB = os.path.join(qb.SOURCE, "tests", "scripts", "laboratories", "stoned_class.qlab")
DESKTOP_LAB_ROW = "SPIEL    EXE     6934  28.05.86  12.00"


def desktop_script():
    for preset in ("release", "debug"):
        path = os.path.join(qb.SOURCE, "build", preset, "src", "quorix-script")
        if os.path.exists(path):
            return path
    return None


async def park_mouse(page):
    """The drawn mouse cursor is colour 15 like the text: on the empty desktop, once the page runs."""
    await qb.wait_for(lambda: page.evaluate(
        "window.Module && Module.quorixPage ? Module.quorixPage.firstFrameMs : null"), 20)
    await page.mouse("mouseMoved", 380, 215)


async def at_prompt(page, prompt, timeout):
    return await qb.wait_for(lambda: _lines_if(page, lambda ls: last_text_line(ls) == prompt), timeout)


async def menu_item(page, downs):
    """The QUORIX menu by the keyboard, the item `downs` below About."""
    await page.key("Escape", "Escape", vk=27)
    await asyncio.sleep(0.2)
    for _ in range(downs):
        await page.key("ArrowDown", "ArrowDown", vk=40)
        await asyncio.sleep(0.1)
    await page.enter()


async def laboratories(page, url, site, downloads):
    """One format in both: the desktop program's laboratory opens in the page by
    its address, dropped on the page and chosen in the file chooser; one the
    page saves (a download) opens in the desktop program."""
    labs = os.path.join(site, "labs")
    os.makedirs(labs, exist_ok=True)
    shutil.copy(DESKTOP_LAB, labs)

    await page.send("Page.navigate", url=url + "?lab=labs/stoned_class.qlab")
    await park_mouse(page)
    lines = await at_prompt(page, "A:\\>", 30)
    check(lines is not None and DESKTOP_LAB_ROW in lines,
          "index.html?lab=labs/stoned_class.qlab opens the desktop program's laboratory: its DIR of A: at A:\\>",
          show(await console(page)))

    other = url.replace("127.0.0.1", "localhost") + "labs/stoned_class.qlab"
    await page.send("Page.navigate", url=url + "?lab=" + other)
    await park_mouse(page)
    note = await qb.wait_for(lambda: page.evaluate(
        "document.getElementById('status').textContent.includes('only one of this site') || null"), 20)
    lines = await wait_prompt(page, 30)
    check(note is not None and lines is not None and VERSION_LINE in lines,
          "a laboratory of another site is refused (the line under the canvas says so) and the PC boots",
          str(await page.evaluate("document.getElementById('status').textContent")))

    text = open(DESKTOP_LAB, encoding="ascii").read()
    await page.evaluate("""(() => {
      const files = new DataTransfer();
      files.items.add(new File([%s], 'dropped.qlab'));
      document.dispatchEvent(new DragEvent('drop', {dataTransfer: files, bubbles: true, cancelable: true}));
      return true;
    })()""" % json.dumps(text))
    lines = await at_prompt(page, "A:\\>", 20)
    check(lines is not None and DESKTOP_LAB_ROW in lines, "a laboratory dropped on the page opens at the prompt",
          show(await console(page)))

    # The page saves: a directory made first, so that the download is the page's own laboratory.
    await page.type_text("MD PAGE")
    await page.enter()
    await at_prompt(page, "A:\\>", 10)
    await menu_item(page, 1)
    await asyncio.sleep(0.3)
    await page.type_text("pagelab")
    await page.enter()
    saved = await qb.wait_for(lambda: page.evaluate(
        "Module.quorixPage.lastLaboratory && Module.quorixPage.lastLaboratory.name"), 10)
    path = os.path.join(downloads, "pagelab.qlab")

    async def downloaded():
        return os.path.exists(path) and os.path.getsize(path) > 0
    got = saved == "pagelab" and await qb.wait_for(downloaded, 10)
    check(got, "Save laboratory in the page downloads pagelab.qlab", str(saved))
    await page.enter()  # the box that tells it
    script = desktop_script()
    if check(script is not None, "the desktop program is built (build/release or build/debug)"):
        run = subprocess.run([script, "--from-prompt", "--open", path, "-"], input="dir\n", text=True,
                             capture_output=True, cwd=os.path.join(qb.SOURCE, "data"), timeout=60)
        check(run.returncode == 0 and "PAGE         <DIR>" in run.stdout and DESKTOP_LAB_ROW in run.stdout,
              "the page's download opens in the desktop program: DIR of A: lists PAGE", run.stdout + run.stderr)

    # Open laboratory in the page: the browser's file chooser, handed the desktop's file.
    await page.send("Page.setInterceptFileChooserDialog", enabled=True)
    opened = len(page.events)
    await menu_item(page, 2)
    chooser = await qb.wait_for(lambda: _event(page, "Page.fileChooserOpened", opened), 10)
    if check(chooser is not None, "Open laboratory in the page shows the browser's file chooser"):
        await page.send("DOM.setFileInputFiles", files=[DESKTOP_LAB], backendNodeId=chooser["backendNodeId"])
        lines = await qb.wait_for(lambda: _lines_if(page, lambda ls: last_text_line(ls) == "A:\\>" and
                                                   not any("MD PAGE" in line for line in ls)), 20)
        check(lines is not None and DESKTOP_LAB_ROW in lines,
              "the chosen file opens: the desktop program's laboratory, without the page's MD PAGE",
              show(await console(page)))


async def _event(page, method, after):
    for event in page.events[after:]:
        if event.get("method") == method:
            return event["params"]
    return None


async def _lines_if(page, condition):
    lines = await console(page)
    return lines if condition(lines) else None


def _after(lines, marker):
    """The non-empty lines after the last line equal to marker."""
    text = [line for line in lines if line]
    if marker not in text:
        return None
    index = len(text) - 1 - text[::-1].index(marker)
    return text[index + 1:]


def main():
    global keep
    args = sys.argv[1:]
    if "--keep" in args:
        i = args.index("--keep")
        keep = args[i + 1]
        os.makedirs(keep, exist_ok=True)
        del args[i:i + 2]
    site = args[0] if args else os.path.join(qb.SOURCE, "build", "web", "site")
    if not os.path.exists(os.path.join(site, "quorix.wasm")):
        raise SystemExit("no built page in %s (bash scripts/web.sh --build)" % site)
    start = time.monotonic()
    asyncio.run(run(site))
    print("browser test: %.1f s" % (time.monotonic() - start))
    print("%d passed, %d failed" % (passed, failed))
    sys.exit(1 if failed or not passed else 0)


if __name__ == "__main__":
    main()
