// Which lesson the page plays and which it offers (linked with --pre-js).
// The list is lessons/index.txt beside the page (a line a lesson: its file
// name, then its title), so that a teacher adds a lesson by copying its .qs
// file and a line; a page without it (the single file, or one opened where
// nothing beside it can be read) has the shipped list built in.
// index.html?lesson=NAME plays the listed lessons/NAME.qs; ?lesson=URL a .qs
// file of the page's own site, never another's; "Open a lesson..." and a .qs
// file dropped on the page play one from the disk in place of what runs.
// The program asks with next() what to run; the lesson's bytes are put in
// /lesson.qs for it, unchanged.
Module['quorixLessons'] = (function () {
  var kLessonPath = '/lesson.qs';
  var addressDone = false;
  var waiting = null;    // {name, bytes}: opened while a laboratory runs, played once it has quit
  var playing = '';      // the name of the lesson in /lesson.qs
  var running = false;   // a laboratory runs and would have to quit for another lesson
  var index = null;      // a promise of [{file, title}]

  function notice(text, link) {
    if (window.quorixNotice) window.quorixNotice(text, link);
  }

  // "NAME.qs  Title words" a line; blank lines and lines from '#' on say nothing.
  function parseIndex(text) {
    var lessons = [];
    text.split(/\r?\n/).forEach(function (line) {
      var m = /^\s*([^\s#]+\.qs)\s+(\S.*?)\s*$/.exec(line);
      if (m) lessons.push({ file: m[1], title: m[2] });
    });
    return lessons;
  }

  function fetchBytes(url) {
    return fetch(url, { cache: 'no-cache' }).then(function (response) {
      if (!response.ok) throw new Error(response.status + ' ' + response.statusText);
      return response.arrayBuffer();
    }).then(function (buffer) { return new Uint8Array(buffer); });
  }

  // A file of lessons/ beside the page, else the page's own copy.
  function lessonFile(file) {
    return fetchBytes('lessons/' + file).catch(function (error) {
      try {
        return FS.readFile('/lessons/' + file);
      } catch (e) {
        throw error;
      }
    });
  }

  function lessonIndex() {
    if (!index) {
      index = lessonFile('index.txt').then(function (bytes) {
        return parseIndex(new TextDecoder().decode(bytes));
      }).catch(function () { return []; });
    }
    return index;
  }

  function showList(lessons) {
    var line = document.getElementById('lesson-links');
    if (!line) return;
    lessons.forEach(function (lesson) {
      var link = document.createElement('a');
      link.href = '?lesson=' + encodeURIComponent(lesson.file.replace(/\.qs$/, ''));
      link.textContent = lesson.title;
      line.appendChild(document.createTextNode(' '));
      line.appendChild(link);
    });
  }

  function put(name, bytes) {
    FS.writeFile(kLessonPath, bytes);
    playing = name;
    return 2;
  }

  // The laboratories a lesson opens (@open NAME.qlab, relative to the
  // lesson), fetched from beside it on this page's own site into the same
  // place beside /lesson.qs, where the program reads them as the desktop
  // reads them beside the lesson. One that cannot be fetched stays away:
  // the program then says which line of the lesson wants it.
  function fetchLaboratories(bytes, base) {
    var fetches = [];
    new TextDecoder().decode(bytes).split(/\r\n|\r|\n/).forEach(function (line) {
      var m = /^\uFEFF?@open (.*)$/.exec(line);
      var file = m ? m[1].trim() : '';
      if (!/\.qlab$/i.test(file)) return;
      var url;
      try {
        url = new URL(file, base);
      } catch (e) {
        return;
      }
      if (url.origin !== location.origin) return;
      var path = file.startsWith('/') ? file : '/' + file;
      fetches.push(fetchBytes(url.href).then(function (lab) {
        var folder = path.replace(/\/[^\/]*$/, '');
        if (folder) FS.mkdirTree(folder);
        FS.writeFile(path, lab);
      }, function () {}));
    });
    return Promise.all(fetches);
  }

  // A lesson fetched from base: with its laboratories, in /lesson.qs.
  function putFetched(name, bytes, base) {
    return fetchLaboratories(bytes, base).then(function () { return put(name, bytes); });
  }

  var kWithout = ' The laboratory starts without a lesson.';

  // The lesson the address names, in /lesson.qs (2), or none (1) and why on the page.
  function fromAddress() {
    var wanted = new URLSearchParams(location.search).get('lesson');
    if (!wanted) return Promise.resolve(1);
    if (/^\w+$/.test(wanted)) {
      return lessonIndex().then(function (lessons) {
        var file = wanted + '.qs';
        if (!lessons.some(function (lesson) { return lesson.file === file; })) {
          notice('This page has no lesson "' + wanted + '" in its list (lessons/index.txt).' + kWithout);
          return 1;
        }
        return lessonFile(file).then(function (bytes) {
          return putFetched(file, bytes, new URL('lessons/' + file, location.href).href);
        }, function (error) {
          notice('The lesson ' + file + ' is listed but cannot be read (' + error.message + ').' + kWithout);
          return 1;
        });
      });
    }
    var url;
    try {
      url = new URL(wanted, location.href);
    } catch (e) {
      url = null;
    }
    if (!url || !/^https?:$/.test(url.protocol) || url.origin !== location.origin) {
      notice('A lesson comes only from this page\'s own web site, not from "' + wanted + '".' + kWithout);
      return Promise.resolve(1);
    }
    if (!/\.qs$/i.test(url.pathname)) {
      notice('"' + wanted + '" is no lesson: a lesson is a .qs file.' + kWithout);
      return Promise.resolve(1);
    }
    var name = decodeURIComponent(url.pathname.replace(/^.*\//, ''));
    return fetchBytes(url.href).then(function (bytes) { return putFetched(name, bytes, url.href); }, function (error) {
      notice('The lesson ' + url.href + ' cannot be read (' + error.message + ').' + kWithout);
      return 1;
    });
  }

  // A lesson from the disk: played in place of the running laboratory.
  function open(file) {
    file.arrayBuffer().then(function (buffer) {
      waiting = { name: file.name, bytes: new Uint8Array(buffer) };
      // A reload starts the page as it was opened, not the lesson of the address.
      if (new URLSearchParams(location.search).has('lesson')) history.replaceState(null, '', location.pathname);
      if (running) Module._quorix_request_close();
    });
  }

  document.addEventListener('DOMContentLoaded', wire);
  if (document.readyState !== 'loading') wire();
  function wire() {
    var button = document.getElementById('open');
    if (!button || button.dataset.wired) return;
    button.dataset.wired = '1';
    button.addEventListener('click', function () { Module.quorixFiles.choose('.qs', open); });
  }
  Module.quorixFiles.onDrop('.qs', open);

  return {
    // What the program runs next: 2 the lesson in /lesson.qs, 1 the
    // laboratory alone, 0 nothing (the page has ended).
    next: function () {
      var first = !addressDone;
      addressDone = true;
      var chosen = waiting;
      waiting = null;
      if (first) lessonIndex().then(showList);
      var decided;
      if (chosen) {
        notice(null);
        decided = Promise.resolve(put(chosen.name, chosen.bytes));
      } else if (first) {
        decided = fromAddress();
      } else {
        decided = Promise.resolve(0);
      }
      return decided.then(function (what) {
        running = what !== 0;
        return what;
      });
    },
    name: function () { return playing; },
    open: open,
    list: lessonIndex,
  };
})();
