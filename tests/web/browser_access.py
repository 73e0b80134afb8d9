"""The page as students without a mouse meet it: by touch alone (DevTools
touch events at 1024 x 768), a command typed through the hidden field, the
live region that says the screen in words, and axe-core over the page with a
menu, a box and a lesson's caption showing. Part of browser_test.py."""

import asyncio
import json
import os

import quorix_browser as qb

AXE = os.path.join(qb.SOURCE, "tests", "web", "node_modules", "axe-core", "axe.min.js")


async def touch(page, kind, x=None, y=None):
    points = []
    if x is not None:
        px, py = await page.page_point(x, y)
        points = [{"x": px, "y": py}]
    await page.send("Input.dispatchTouchEvent", type=kind, touchPoints=points)


async def tap(page, x, y):
    await touch(page, "touchStart", x, y)
    await asyncio.sleep(0.05)
    await touch(page, "touchEnd")
    await asyncio.sleep(0.3)


async def tap_element(page, selector):
    """A tap on a page element (a key of the strip) at its centre."""
    r = await page.evaluate("(() => { const r = document.querySelector(%s).getBoundingClientRect();"
                            " return [r.left + r.width / 2, r.top + r.height / 2]; })()" % json.dumps(selector))
    await page.send("Input.dispatchTouchEvent", type="touchStart", touchPoints=[{"x": r[0], "y": r[1]}])
    await page.send("Input.dispatchTouchEvent", type="touchEnd", touchPoints=[])
    await asyncio.sleep(0.3)


async def said(page):
    return await page.evaluate("[...document.querySelectorAll('#described p')].map(p => p.textContent)")


async def said_includes(page, text, timeout=5):
    async def look():
        return any(text in entry for entry in (await said(page)) or [])
    return await qb.wait_for(look, timeout)


async def axe_serious(page):
    """The ids of serious and critical violations axe-core finds on the page now."""
    if not await page.evaluate("typeof axe !== 'undefined'"):
        await page.evaluate(open(AXE, encoding="utf-8").read() + "; true")
    found = await page.evaluate("axe.run(document).then(r => r.violations"
                                ".filter(v => v.impact === 'serious' || v.impact === 'critical')"
                                ".map(v => v.id + ': ' + v.nodes.map(n => n.target.join(' ')).join(', ')))")
    return found


async def run_access(page, url, check, wait_prompt, console):
    await page.send("Emulation.setDeviceMetricsOverride", width=1024, height=768, deviceScaleFactor=1,
                    mobile=False)
    await page.send("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=5)
    await page.send("Page.navigate", url=url)
    await qb.wait_for(lambda: page.evaluate("window.Module && Module.quorixPage ? Module.quorixPage.frames : 0"), 20)
    # The drawn pointer starts over the console, whose text is read from the pixels.
    await page.mouse("mouseMoved", 380, 215)
    lines = await wait_prompt(page, 30)
    if not check(lines is not None, "with touch: the page reaches the prompt"):
        return
    role = await page.evaluate("[document.getElementById('screen').getAttribute('role'),"
                               " document.getElementById('screen').getAttribute('aria-label')]")
    check(role[0] and role[1], "the canvas has a role and a name", str(role))
    check(await page.evaluate("Module.quorixPage.touchDevice()"), "on a touch device the strip of keys shows")

    # --- the README's story by touch: a tap on floppy 3, a tap on the computer ----------
    await tap(page, 589, 120)
    check(await said_includes(page, "Floppy 3 is held"), "a tap on floppy 3 holds it (the live region says so)",
          str((await said(page))[-3:]))
    await tap(page, 478, 133)
    check(await said_includes(page, "Floppy 3 is in drive A:"), "a tap on the computer puts it into drive A:",
          str((await said(page))[-3:]))

    # --- a command through the device's own keyboard: the hidden field ------------------
    await tap_element(page, "#keyboard")
    focused = await page.evaluate("document.activeElement && document.activeElement.id")
    check(focused == "typing", "the Keyboard key focuses the hidden field (the device's keyboard comes up)",
          str(focused))
    await page.send("Input.insertText", text="dir a:")
    await tap_element(page, "#keys [data-key=Enter]")
    listed = await qb.wait_for(lambda: page.evaluate(
        "[...document.querySelectorAll('#described p')].some(p => p.textContent.startsWith('SPIEL'))"), 10)
    check(listed, "'dir a:' typed in the field and Enter of the strip list floppy 3 in the console",
          str(await console(page)))

    # --- a touch drag takes it out again ---------------------------------------------------
    await touch(page, "touchStart", 510, 142)
    for step in range(1, 8):
        await touch(page, "touchMove", 510 + 5 * step, 142 + 11 * step)
        await asyncio.sleep(0.03)
    await touch(page, "touchEnd")
    check(await said_includes(page, "Floppy 3 is out of drive A:"), "a touch drag takes floppy 3 out",
          str((await said(page))[-3:]))

    # --- a long press is a right click: the help of the virus picture ----------------------
    await touch(page, "touchStart", 489, 40)
    await asyncio.sleep(0.8)
    await touch(page, "touchEnd")
    check(await said_includes(page, "THE VIRUS PICTURE"), "a long press on the virus picture shows its help")

    # --- a menu by the strip, and axe-core over it ------------------------------------------
    await tap_element(page, "#keys [data-key=Escape]")
    check(await said_includes(page, "QUORIX menu"), "Esc of the strip opens the menu bar")
    found = await axe_serious(page)
    check(found == [], "axe-core finds no serious or critical violation with a menu open", str(found))

    # --- a box: its hint says Tap, and a tap beside it closes it -----------------------------
    await tap_element(page, "#keys [data-key=Enter]")  # About QUORIX
    hint = "Tap, Enter or Esc closes the box"
    shown = await qb.wait_for(lambda: page.evaluate(
        "document.getElementById('status').textContent === %r" % hint), 5)
    check(shown, "on a touch device the line under the canvas says '%s'" % hint,
          str(await page.evaluate("document.getElementById('status').textContent")))
    check(await said_includes(page, "closes the box"), "the live region says the box and how it closes")
    found = await axe_serious(page)
    check(found == [], "axe-core finds no serious or critical violation with a box showing", str(found))
    await tap(page, 100, 300)
    closed = await qb.wait_for(lambda: page.evaluate("document.getElementById('status').textContent === ''"), 5)
    check(closed, "a tap beside the box closes it")
    entries = await said(page)
    check(0 < len(entries) <= 20, "the live region keeps the last 20 entries (%d)" % len(entries))

    # --- a lesson's caption --------------------------------------------------------------------
    await page.send("Page.navigate", url=url + "?lesson=program_virus")
    captioned = await said_includes(page, "Space: next", 40)
    check(captioned, "the live region reads the lesson's first caption", str((await said(page) or [])[-2:]))
    found = await axe_serious(page)
    check(found == [], "axe-core finds no serious or critical violation with a caption showing", str(found))
    await page.send("Emulation.setTouchEmulationEnabled", enabled=False)
    await page.send("Emulation.clearDeviceMetricsOverride")
