"""The page where a teacher puts it, in headless Chromium through the
DevTools protocol: the single file quorix.html from the disk; the site's page
opened from the disk, or without its data, saying why at once; the site
again without a network once it has been opened, and anew once it changed;
lessons by name, by address and from a file (the teacher's own, listed in
lessons/index.txt; one that does not parse; one from another site); the
SCORM package inside a host page that runs scorm-again as the learning
platform's side, every reported value read back from it; the result a
learner saves at a lesson's end; and the page on small screens.

usage: /usr/bin/python3 tests/web/classroom_test.py [SITE-DIR] [PACKAGE.zip]
(bash tests/web/browser_test.sh sets up, builds and runs it.)
"""

import asyncio
import json
import os
import re
import shutil
import sys
import tempfile
import time
import xml.etree.ElementTree as ET
import zipfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import quorix_browser as qb  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
PROMPT = "C:\\>"
GO_ON = "Space: next   Esc: take over"
PICK = "Pick an answer from the list"
LAST = "Space: the end"
LAST_OR_SAVE = "R: save my result   Space: the end"

# A teacher's own lesson, added to the page as a file and a line.
OWN_LESSON = """@title My own lesson
@say A lesson of my own.
@ask Which drive does the PC boot from first? | A:* | C:
@say That was all.
"""
BROKEN_LESSON = "@title Broken\n@say fine\n@nosuch step\n"
# One that starts from a laboratory beside it, and one whose laboratory is not there.
WITH_LAB_LESSON = """@title A lesson with its laboratory
@open labs/stoned_class.qlab
@say The laboratory of the lesson is open.
"""
LAB_GONE_LESSON = "@title Its laboratory is gone\n@open labs/gone.qlab\n@say never\n"
# One that parses but loses its way: the bar has no such menu.
ASTRAY_LESSON = """@title A lesson that loses its way
@say The hand looks for a menu the bar does not have.
@menu Nosuch Item
"""

passed, failed = 0, 0


def shipped_titles():
    """The titles of lessons/index.txt, as the page lists them."""
    titles = []
    for line in open(os.path.join(qb.SOURCE, "lessons", "index.txt"), encoding="utf-8"):
        m = re.match(r"^\s*([^\s#]+\.qs)\s+(\S.*?)\s*$", line)
        if m:
            titles.append(m.group(2))
    return titles


def check(condition, message, detail=""):
    global passed, failed
    if condition:
        passed += 1
        print("ok: " + message, flush=True)
    else:
        failed += 1
        print("FAIL: " + message + (": " + str(detail) if detail else ""), flush=True)
    return condition


async def open_page(browser):
    page = await qb.DevTools.connect(browser.page_socket())
    await page.send("Page.enable")
    await page.send("Runtime.enable")
    return page


async def notice(page):
    return await page.evaluate("(() => { const n = document.getElementById('notice'); "
                               "return n && n.classList.contains('shown') ? n.textContent : null; })()")


async def at_prompt(page, timeout=30):
    """The console's lines once it waits at the prompt, the drawn pointer
    (the colour of the text) parked on the empty desktop first."""
    async def ready():
        try:
            await page.mouse("mouseMoved", 380, 215)
            lines = (await page.screen()).console_lines()
        except RuntimeError:  # the page is not there yet
            return None
        text = [line for line in lines if line]
        return lines if text and text[-1] == PROMPT else None
    return await qb.wait_for(ready, timeout, 0.2)


async def title(page):
    return await page.evaluate("document.title")


async def play_lesson(page, answers, document="document", at_end=None, timeout=150):
    """Plays the lesson that shows: Enter at each caption and each box left
    to the learner, at the n-th question the keys of answers[n] (a number of
    Down presses before Enter).
    At the last caption at_end(footer) runs before the Enter that ends it.
    Returns the last caption's footer, or None when the lesson did not end."""
    asked = 0
    deadline = time.monotonic() + timeout
    last_seen = None
    while time.monotonic() < deadline:
        footer = qb.caption_footer(await page.screen(document))
        if os.environ.get("QUORIX_TEST_DEBUG") and footer != last_seen:
            print("    footer:", repr(footer), flush=True)
        if footer == PICK and footer != last_seen:
            for _ in range(answers[asked]):
                await page.key("ArrowDown", "ArrowDown", vk=40)
                await asyncio.sleep(0.1)
            await page.enter()
            asked += 1
        elif footer == GO_ON:
            await page.enter()
        elif footer in (LAST, LAST_OR_SAVE):
            if at_end:
                await at_end(footer)
            await page.enter()
            return footer
        elif "closes the box" in await page.evaluate(
                "(() => { const s = %s.getElementById('status'); return s ? s.textContent : ''; })()" % document):
            await page.enter()
        last_seen = footer
        await asyncio.sleep(0.25)
    return None


def teacher_site(site):
    """A copy of the site with a teacher's lesson and a broken one added, as
    a teacher adds them: a .qs file and a line in lessons/index.txt."""
    copy = tempfile.mkdtemp(prefix="quorix-site.")
    shutil.copytree(site, copy, dirs_exist_ok=True)
    open(os.path.join(copy, "lessons", "mine.qs"), "w").write(OWN_LESSON)
    open(os.path.join(copy, "lessons", "broken.qs"), "w").write(BROKEN_LESSON)
    open(os.path.join(copy, "lessons", "astray.qs"), "w").write(ASTRAY_LESSON)
    open(os.path.join(copy, "lessons", "withlab.qs"), "w").write(WITH_LAB_LESSON)
    open(os.path.join(copy, "lessons", "labgone.qs"), "w").write(LAB_GONE_LESSON)
    os.makedirs(os.path.join(copy, "lessons", "labs"))
    shutil.copy(os.path.join(qb.SOURCE, "tests", "scripts", "laboratories", "stoned_class.qlab"),
                os.path.join(copy, "lessons", "labs"))
    with open(os.path.join(copy, "lessons", "index.txt"), "a") as index:
        index.write("mine.qs   My own lesson\nbroken.qs   A lesson that does not parse\n"
                    "astray.qs   A lesson that loses its way\n"
                    "withlab.qs   A lesson with its laboratory\nlabgone.qs   Its laboratory is gone\n")
    return copy


# --- the single file and the site opened from the disk --------------------------

async def from_the_disk(browser, site):
    page = await open_page(browser)
    single = "file://" + os.path.join(os.path.abspath(site), "quorix.html")
    await page.send("Page.navigate", url=single)
    lines = await at_prompt(page)
    check(lines is not None, "quorix.html opened from the disk boots to the prompt")
    links = await page.evaluate("[...document.querySelectorAll('#lesson-links a')].map(a => a.textContent)")
    check(links == shipped_titles(), "the single file lists its built-in lessons", links)
    await page.send("Page.navigate", url=single + "?lesson=boot_virus")
    shown = await qb.wait_for(lambda: page.evaluate(
        "document.title.startsWith('QUORIX lesson: A boot virus: Stoned (step')"), 30)
    check(shown, "quorix.html?lesson=boot_virus from the disk plays the lesson", await title(page))

    # The site's page from the disk cannot load its files: it says so at once.
    start = time.monotonic()
    await page.send("Page.navigate", url="file://" + os.path.join(os.path.abspath(site), "index.html"))
    said = await qb.wait_for(lambda: notice(page), 5, 0.02)
    took = time.monotonic() - start
    check(said is not None and "quorix.html" in said and took < 1.0,
          "index.html opened from the disk says at once (%.2f s) that it cannot load, and to open quorix.html"
          % took, said)
    link = await page.evaluate("document.querySelector('#notice a') && document.querySelector('#notice a').href")
    check(link is not None and link.endswith("/quorix.html"), "the notice links to quorix.html beside it", link)
    await page.close()


async def without_its_data(browser, site):
    copy = tempfile.mkdtemp(prefix="quorix-site.")
    shutil.copytree(site, copy, dirs_exist_ok=True)
    os.remove(os.path.join(copy, "quorix.data"))
    server, url = qb.serve(copy)
    page = await open_page(browser)
    try:
        start = time.monotonic()
        await page.send("Page.navigate", url=url)
        said = await qb.wait_for(lambda: notice(page), 5, 0.02)
        took = time.monotonic() - start
        check(said is not None and "could not load" in said and took < 1.0,
              "a site without quorix.data says at once (%.2f s) that the laboratory could not load its files"
              % took, said)
    finally:
        await page.close()
        server.shutdown()
        shutil.rmtree(copy, ignore_errors=True)


# --- lessons by name, by address, from a file ---------------------------------------

async def lessons_of_the_teacher(browser, site, downloads):
    copy = teacher_site(site)
    server, url = qb.serve(copy)
    page = await open_page(browser)
    try:
        await page.send("Page.navigate", url=url)
        await at_prompt(page)
        links = await page.evaluate(
            "[...document.querySelectorAll('#lesson-links a')].map(a => [a.getAttribute('href'), a.textContent])")
        added = ["My own lesson", "A lesson that does not parse", "A lesson that loses its way",
                 "A lesson with its laboratory", "Its laboratory is gone"]
        check(links is not None and [title for _, title in links] == shipped_titles() + added and
              ["?lesson=mine", "My own lesson"] in links,
              "the page lists the lessons of lessons/index.txt, the teacher's too", links)

        for address, expected, what in [
                ("?lesson=nosuch", 'no lesson "nosuch"', "a name not in the list"),
                ("?lesson=http://example.org/virus.qs", "only from this page's own web site", "another site"),
                ("?lesson=//example.org/virus.qs", "only from this page's own web site", "another site, no scheme"),
                ("?lesson=javascript:alert(1)", "only from this page's own web site", "a script address"),
                ("?lesson=lessons/index.txt", "a lesson is a .qs file", "a file that is no lesson"),
                ("?lesson=lessons/gone.qs", "cannot be read (404", "a lesson that is not there"),
                ("?lesson=broken", "broken.qs:3: unknown directive", "a lesson that does not parse"),
                ("?lesson=labgone", "labgone.qs line 2: the laboratory", "a laboratory the lesson opens is not there")]:
            await page.send("Page.navigate", url=url + address)
            said = await qb.wait_for(lambda: notice(page), 10)
            lines = await at_prompt(page)
            check(said is not None and expected in said and lines is not None,
                  "%s (%s): the page says so and the laboratory starts alone" % (address, what), said)

        for address in ("?lesson=mine", "?lesson=lessons/mine.qs", "?lesson=" + url + "lessons/mine.qs"):
            await page.send("Page.navigate", url=url + address)
            shown = await qb.wait_for(lambda: page.evaluate(
                "document.title.startsWith('QUORIX lesson: My own lesson (step')"), 30)
            check(shown, "%s plays the teacher's lesson" % address, await title(page))

        # The laboratory a lesson opens comes from beside it, as on the desktop.
        for address in ("?lesson=withlab", "?lesson=lessons/withlab.qs"):
            await page.send("Page.navigate", url=url + address)
            shown = await qb.wait_for(lambda: page.evaluate(
                "document.title.startsWith('QUORIX lesson: A lesson with its laboratory (step')"), 30)
            check(shown and await notice(page) in (None, ""),
                  "%s opens the laboratory beside the lesson and plays it" % address, await title(page))

        # A step that cannot be carried out stops the lesson, not the page.
        await page.send("Page.navigate", url=url + "?lesson=astray")
        footer = await play_lesson(page, [], timeout=60)
        stopped = await qb.wait_for(lambda: page.evaluate(
            "document.title === 'QUORIX lesson: A lesson that loses its way (stopped: the laboratory is yours)'"), 10)
        lines = await at_prompt(page)
        check(footer in (LAST, LAST_OR_SAVE) and stopped and lines is not None,
              "a lesson out of step says so at its end and the laboratory goes on", await title(page))

        # "Open a lesson..." in the running laboratory, the file from the disk.
        await page.send("Page.navigate", url=url)
        await at_prompt(page)
        own = os.path.join(copy, "lessons", "mine.qs")
        await page.send("Page.setInterceptFileChooserDialog", enabled=True)
        await page.evaluate("document.getElementById('open').scrollIntoView()")
        box = await page.evaluate("(() => { const r = document.getElementById('open').getBoundingClientRect(); "
                                  "return [r.left + r.width / 2, r.top + r.height / 2]; })()")
        for kind in ("mousePressed", "mouseReleased"):
            await page.send("Input.dispatchMouseEvent", type=kind, x=box[0], y=box[1], button="left",
                            buttons=1 if kind == "mousePressed" else 0, clickCount=1)

        async def chooser():
            return next((e for e in page.events if e.get("method") == "Page.fileChooserOpened"), None)
        opened = await qb.wait_for(chooser, 5)
        if check(opened is not None, '"Open a lesson..." asks for a file'):
            await page.send("DOM.setFileInputFiles", files=[own], backendNodeId=opened["params"]["backendNodeId"])
        shown = await qb.wait_for(lambda: page.evaluate(
            "document.title.startsWith('QUORIX lesson: My own lesson (step')"), 30)
        check(shown, "the lesson chosen plays in place of the running laboratory", await title(page))

        # Played to its end, the learner saves the result: a text download.
        for name in os.listdir(downloads):
            os.remove(os.path.join(downloads, name))
        await page.send("Page.setDownloadBehavior", behavior="allow", downloadPath=downloads)

        async def save(footer):
            await page.key("r", "KeyR", text="r", vk=82)
            await qb.wait_for(lambda: page.evaluate("Module.quorixFiles.lastDownload"), 10)
        footer = await play_lesson(page, [1], at_end=save)
        check(footer == LAST_OR_SAVE, "the last caption offers 'R: save my result'", footer)
        name = await page.evaluate("Module.quorixFiles.lastDownload")
        path = os.path.join(downloads, name or "none")

        async def downloaded():
            return os.path.exists(path) and os.path.getsize(path) > 0
        got = name is not None and await qb.wait_for(downloaded, 10)
        check(got and re.fullmatch(r"quorix-result-mine-\d{8}-\d{4}\.txt", name) is not None,
              "R downloads the result as quorix-result-mine-YYYYMMDD-HHMM.txt", name)
        if got:
            text = open(path, encoding="utf-8").read()
            for line in ["Lesson: My own lesson (mine.qs)", "1. Which drive does the PC boot from first?",
                         "   Answer: C: (wrong; right: A:)", "Score: 0 of 1 answers right (0 %)",
                         "The lesson was played to its end."]:
                check(line in text.splitlines(), "the result says '%s'" % line.strip(), text)
            check(re.search(r"^Date: +\d{4}-\d\d-\d\d \d\d:\d\d$", text, re.M) is not None,
                  "the result has the date and time")
        done = await qb.wait_for(lambda: page.evaluate("document.title.includes('(done: the laboratory is yours)')"),
                                 10)
        check(done, "after the last caption the laboratory is the learner's", await title(page))

        # A file dropped on the page that does not parse: the page says which line.
        broken = os.path.join(copy, "lessons", "broken.qs")
        for kind in ("dragEnter", "dragOver", "drop"):
            await page.send("Input.dispatchDragEvent", type=kind, x=100, y=100,
                            data={"items": [], "files": [broken], "dragOperationsMask": 1})
        said = await qb.wait_for(lambda: notice(page), 10)
        check(said is not None and "broken.qs:3: unknown directive" in said,
              "a dropped lesson that does not parse says which line", said)
        lines = await at_prompt(page)
        check(lines is not None, "and the laboratory starts again without it")
    finally:
        await page.close()
        server.shutdown()
        shutil.rmtree(copy, ignore_errors=True)


# --- the SCORM package in a platform -------------------------------------------------

def package_items(folder):
    cp = "{http://www.imsproject.org/xsd/imscp_rootv1p1p2}"
    adlcp = "{http://www.adlnet.org/xsd/adlcp_rootv1p2}"
    root = ET.parse(os.path.join(folder, "imsmanifest.xml")).getroot()
    resources = {r.get("identifier"): r for r in root.iter(cp + "resource")}
    items = {}
    for item in root.iter(cp + "item"):
        resource = resources[item.get("identifierref")]
        name = re.fullmatch(r"\?lesson=(\w+)", item.get("parameters")).group(1)
        items[name] = (resource.get("href") + item.get("parameters"), item.findtext(adlcp + "masteryscore"))
    return items


async def in_the_platform(browser, package):
    root = tempfile.mkdtemp(prefix="quorix-platform.")
    with zipfile.ZipFile(package) as z:
        z.extractall(os.path.join(root, "package"))
    shutil.copytree(os.path.join(HERE, "node_modules", "scorm-again", "dist"), os.path.join(root, "scorm-again"))
    shutil.copy(os.path.join(HERE, "scorm_host.html"), os.path.join(root, "host.html"))
    items = package_items(os.path.join(root, "package"))
    server, url = qb.serve(root)
    page = await open_page(browser)
    sco = "document.getElementById('sco').contentDocument"
    cmi = "JSON.parse(JSON.stringify(API.cmi))"
    try:
        launch, mastery = items["program_virus"]
        await page.send("Page.navigate", url="%shost.html?launch=package/%s&mastery=%s" % (url, launch, mastery))
        shown = await qb.wait_for(lambda: page.evaluate(
            "(() => { try { return %s.title.includes('(step 1 of'); } catch (e) { return false; } })()"
            % sco), 40)
        check(shown, "the package's program_virus item plays its lesson inside the host")
        await page.evaluate("document.getElementById('sco').contentWindow.focus()")
        status = await qb.wait_for(lambda: page.evaluate("API.cmi.core.lesson_status === 'incomplete'"), 10)
        check(status, "while it plays the platform holds cmi.core.lesson_status 'incomplete'",
              await page.evaluate("API.cmi.core.lesson_status"))

        # The first answer wrong (the first choice), the second right (the second).
        footer = await play_lesson(page, [0, 1], document=sco)
        check(footer == LAST, "inside the platform the last caption offers no result file", footer)
        finished = await qb.wait_for(lambda: page.evaluate("platformCalls.includes('LMSFinish')"), 10)
        values = await page.evaluate(cmi)
        calls = await page.evaluate("platformCalls")
        check(finished and calls[0] == "LMSInitialize" and calls[-2:] == ["LMSCommit", "LMSFinish"],
              "the page initialised, then committed and finished at the lesson's end", calls)
        core = values["core"]
        check(core["lesson_status"] == "failed",
              "one of two right is 50, below the mastery score %s: cmi.core.lesson_status 'failed'" % mastery,
              core["lesson_status"])
        check(core["score"] == {"raw": "50", "min": "0", "max": "100"},
              "cmi.core.score: raw 50, min 0, max 100", core["score"])
        played = re.fullmatch(r"(\d{2,4}):(\d\d):(\d\d)(\.\d+)?", core.get("session_time", ""))
        seconds = int(played.group(1)) * 3600 + int(played.group(2)) * 60 + int(played.group(3)) if played else 0
        check(seconds >= 10, "cmi.core.session_time is the time played (%s)" % core.get("session_time"), core)
        # scorm-again renders a list of n elements as an object of "0", "1", ...
        def listed(elements):
            return [elements[key] for key in sorted(elements, key=int)]
        seen = [(i["id"], i["type"], i["student_response"], [c["pattern"] for c in listed(i["correct_responses"])],
                 i["result"]) for i in listed(values["interactions"])]
        check(seen == [("q1-Where-is-Cascade-now", "choice", "a", ["b"], "wrong"),
                       ("q2-Why-did-C-SONG-COM-get-infected", "choice", "b", ["b"], "correct")],
              "each question is a cmi.interactions.n with its id, type, response, correct response and result",
              seen)

        # A lesson left half-way: still incomplete, committed and finished as the page goes.
        launch, mastery = items["stealth"]
        await page.send("Page.navigate", url="%shost.html?launch=package/%s&mastery=%s" % (url, launch, mastery))
        shown = await qb.wait_for(lambda: page.evaluate(
            "(() => { try { return %s.title.includes('(step 1 of'); } catch (e) { return false; } })()" % sco), 40)
        await asyncio.sleep(0.5)
        await page.evaluate("document.getElementById('sco').src = 'about:blank'")
        finished = await qb.wait_for(lambda: page.evaluate("platformCalls.includes('LMSFinish')"), 10)
        values = await page.evaluate(cmi)
        calls = await page.evaluate("platformCalls")
        check(shown and finished and values["core"]["lesson_status"] == "incomplete" and
              calls[-2:] == ["LMSCommit", "LMSFinish"] and re.fullmatch(
                  r"\d{2,4}:\d\d:\d\d(\.\d+)?", values["core"].get("session_time", "")) is not None,
              "a lesson left half-way stays incomplete, with its session time, committed and finished",
              (values["core"], calls[-3:]))
    finally:
        await page.close()
        server.shutdown()
        shutil.rmtree(root, ignore_errors=True)


# --- offline ---------------------------------------------------------------------------

async def offline(site):
    copy = tempfile.mkdtemp(prefix="quorix-site.")
    shutil.copytree(site, copy, dirs_exist_ok=True)
    server, url = qb.serve(copy)
    port = server.server_address[1]
    browser = qb.Browser()
    page = await open_page(browser)
    try:
        await page.send("Page.navigate", url=url)
        await at_prompt(page)
        kept = await qb.wait_for(lambda: page.evaluate(
            "navigator.serviceWorker.ready.then(r => !!r.active && navigator.serviceWorker.controller !== null)"), 20)
        check(kept, "after the first visit a service worker keeps the site")
        manifest = await page.evaluate(
            "fetch(document.querySelector('link[rel=manifest]').href).then(r => r.json()).then(m => m.name)")
        check(manifest == "QUORIX virus laboratory", "the page names its web app manifest", manifest)

        # The network taken away: the browser offline and the server gone.
        await page.send("Network.enable")
        await page.send("Network.emulateNetworkConditions", offline=True, latency=0, downloadThroughput=0,
                        uploadThroughput=0)
        server.shutdown()
        server.server_close()
        await page.send("Page.reload", ignoreCache=False)
        lines = await at_prompt(page)
        check(lines is not None, "without a network, a reload boots the laboratory to the prompt")
        await page.send("Page.navigate", url=url + "?lesson=stealth")
        shown = await qb.wait_for(lambda: page.evaluate(
            "document.title.startsWith('QUORIX lesson: Stealth: a virus that hides (step')"), 30)
        check(shown, "and a shipped lesson plays offline", await title(page))

        # The site changes (a new build): the next visits get the new one.
        def rewrite(name, change):
            path = os.path.join(copy, name)
            text = open(path).read()
            open(path, "w").write(change(text))
        rewrite("index.html", lambda text: text.replace("<title>QUORIX</title>", "<title>QUORIX, rebuilt</title>"))
        rewrite("sw.js", lambda text: re.sub(r"var VERSION = '[^']*'", "var VERSION = 'quorix-rebuilt'", text))
        server = qb.serve_on(copy, port)
        await page.send("Network.emulateNetworkConditions", offline=False, latency=0, downloadThroughput=-1,
                        uploadThroughput=-1)

        async def rebuilt():
            await page.send("Page.navigate", url=url)
            await asyncio.sleep(1)
            return await page.evaluate("document.title.startsWith('QUORIX, rebuilt')")
        updated = await qb.wait_for(rebuilt, 20, 0.5)
        check(updated, "once the site has changed, a later visit shows the new page")
        old = await page.evaluate("caches.keys()")
        check(old == ["quorix-rebuilt"], "and the old build's files are dropped", old)
    finally:
        await page.close()
        browser.close()
        server.shutdown()
        shutil.rmtree(copy, ignore_errors=True)


# --- small screens ------------------------------------------------------------------------

async def small_screens(browser, site):
    server, url = qb.serve(site)
    page = await open_page(browser)
    try:
        for width, height, touch in [(800, 600, False), (390, 844, True)]:
            await page.send("Emulation.setDeviceMetricsOverride", width=width, height=height, deviceScaleFactor=1,
                            mobile=touch)
            await page.send("Emulation.setTouchEmulationEnabled", enabled=touch, maxTouchPoints=5 if touch else 1)
            await page.send("Page.navigate", url=url)
            await qb.wait_for(lambda: page.evaluate("window.Module && Module.quorixPage && Module.quorixPage.firstFrameMs"), 20)
            await qb.wait_for(lambda: page.evaluate("document.querySelectorAll('#lesson-links a').length"), 10)
            layout = await page.evaluate("""(() => {
                const box = e => e.getBoundingClientRect();
                const c = box(document.getElementById('screen'));
                const lines = ['status', 'lessons', 'help'].map(id => box(document.getElementById(id)).top);
                const links = [...document.querySelectorAll('#lesson-links a, #open')].map(a => box(a).right);
                return {left: c.left, top: c.top, width: c.width, height: c.height, lines: lines,
                        linksRight: Math.max(...links), view: innerWidth, viewHeight: innerHeight,
                        scrollWidth: document.documentElement.scrollWidth, text: document.body.innerText};
            })()""")
            size = "%d x %d" % (width, height)
            fits = min(layout["view"], layout["viewHeight"] * 4 / 3)
            check(layout["top"] == 0 and abs(layout["width"] - fits) < 1,
                  "at %s the screen stands at the top and takes the width it can (%.0f px)" % (size, layout["width"]),
                  layout)
            check(min(layout["lines"]) >= layout["top"] + layout["height"] - 0.5,
                  "at %s the lines under the screen begin below it" % size, layout["lines"])
            check(layout["scrollWidth"] <= layout["view"] and layout["linksRight"] <= layout["view"],
                  "at %s the lesson links wrap within the width" % size, layout)
            keys = "Alt+Enter" in layout["text"] or "F12" in layout["text"]
            check(keys != touch, "at %s %s" % (size, "no Alt+Enter or F12 is named on a touch device" if touch
                                              else "Alt+Enter and F12 are named with a keyboard"))
        await page.send("Emulation.clearDeviceMetricsOverride")
        await page.send("Emulation.setTouchEmulationEnabled", enabled=False)
    finally:
        await page.close()
        server.shutdown()


async def run(site, package):
    browser = qb.Browser()
    downloads = tempfile.mkdtemp(prefix="quorix-downloads.")
    try:
        await from_the_disk(browser, site)
        await without_its_data(browser, site)
        await lessons_of_the_teacher(browser, site, downloads)
        await small_screens(browser, site)
        await in_the_platform(browser, package)
    finally:
        browser.close()
        shutil.rmtree(downloads, ignore_errors=True)
    await offline(site)


def main():
    args = sys.argv[1:]
    site = args[0] if args else os.path.join(qb.SOURCE, "build", "web", "site")
    package = args[1] if len(args) > 1 else os.path.join(qb.SOURCE, "build", "package", "quorix-scorm.zip")
    for needed in (os.path.join(site, "quorix.html"), package):
        if not os.path.exists(needed):
            raise SystemExit("no %s (bash scripts/scorm.sh builds the page and the package)" % needed)
    start = time.monotonic()
    asyncio.run(run(site, package))
    print("classroom test: %.1f s" % (time.monotonic() - start))
    print("%d passed, %d failed" % (passed, failed))
    sys.exit(1 if failed or not passed else 0)


if __name__ == "__main__":
    main()
