// The page side of the browser backend (linked with --pre-js): the canvas,
// the yield of a wait, the loudspeaker, full screen and the ended state.
// The C++ side (web_platform.cpp) reaches it as Module.quorixPage.
Module['quorixPage'] = (function () {
  var canvas = document.getElementById('screen');
  var context = canvas.getContext('2d', { alpha: false, desynchronized: true });
  var width = canvas.width, height = canvas.height;  // the screen's size, as index.html gives the canvas
  var waker = null;

  // A yield of no time: a message to ourselves runs after what the browser
  // has queued (events, painting), without the clamping of setTimeout(0).
  var channel = new MessageChannel();
  var queued = [];
  channel.port1.onmessage = function () { var f = queued.shift(); if (f) f(); };

  var page = {
    canvas: canvas,
    firstFrameMs: null,   // performance.now() of the first picture on the canvas
    firstInputWaitMs: null,  // of the first wait for the user's input
    frames: 0,
    ended: false,

    putRows: function (pointer, x0, y0, x1, y1) {
      var image = new ImageData(new Uint8ClampedArray(HEAPU8.buffer, pointer, width * height * 4), width, height);
      context.putImageData(image, 0, 0, x0, y0, x1 - x0, y1 - y0);
      page.frames++;
      if (page.firstFrameMs === null) page.firstFrameMs = performance.now();
    },

    sleep: function (ms, wakeOnInput) {
      if (wakeOnInput && page.firstInputWaitMs === null) page.firstInputWaitMs = performance.now();
      return new Promise(function (resolve) {
        var done = false, timer = null;
        function finish() {
          if (done) return;
          done = true;
          if (timer !== null) clearTimeout(timer);
          if (waker === finish) waker = null;
          resolve();
        }
        if (wakeOnInput) waker = finish;
        if (ms > 0) {
          timer = setTimeout(finish, ms);
        } else {
          queued.push(finish);
          channel.port2.postMessage(0);
        }
      });
    },

    wake: function () { if (waker) waker(); },

    // The program's arguments from the address: index.html?/3 gives /3.
    pageArguments: function () {
      try {
        return decodeURIComponent(window.location.search.replace(/^\?/, '').replace(/\+/g, ' '));
      } catch (e) {
        return '';
      }
    },

    // The program's title for the tab; its note (what closes a waiting box)
    // on the line under the canvas.
    title: function (title, note) {
      document.title = title;
      var line = document.getElementById('status');
      if (line) line.textContent = note;
    },

    // What the screen says, in words: one entry of the live region beside the
    // canvas, which keeps the last 20 for a screen reader to follow.
    describe: function (text) {
      var log = document.getElementById('described');
      if (!log) return;
      var entry = document.createElement('p');
      entry.textContent = text;
      log.appendChild(entry);
      while (log.childElementCount > 20) log.removeChild(log.firstElementChild);
    },

    // F12: the screen as a PNG download (the canvas's own encoder keeps
    // every colour exact). The last one's name is kept for the tests.
    lastDownload: null,
    downloadPng: function (pointer, name) {
      var shot = document.createElement('canvas');
      shot.width = width;
      shot.height = height;
      var pixels = new Uint8ClampedArray(HEAPU8.buffer, pointer, width * height * 4);
      shot.getContext('2d').putImageData(new ImageData(new Uint8ClampedArray(pixels), width, height), 0, 0);
      shot.toBlob(function (blob) {
        if (!blob) return;
        var link = document.createElement('a');
        link.href = URL.createObjectURL(blob);
        link.download = name;
        document.body.appendChild(link);
        link.click();
        link.remove();
        setTimeout(function () { URL.revokeObjectURL(link.href); }, 10000);
        page.lastDownload = name;
      }, 'image/png');
    },

    // Laboratories: the text kept for the program until it takes it, by kind
    // (0 chosen in the file chooser, 1 dropped on the page, 2 the address's
    // ?lab=URL). A file larger than a laboratory can be is not kept.
    laboratories: [null, null, null],
    lastLaboratory: null,  // the last one saved, {name, text}, for the tests
    laboratoryMax: 4 * 1024 * 1024,

    keepLaboratory: function (kind, name, bytes) {
      page.laboratories[kind] = { name: name.replace(/\.qlab$/i, ''), bytes: bytes };
    },
    laboratorySize: function (kind) {
      var lab = page.laboratories[kind];
      return lab ? lab.bytes.length : -1;
    },
    // Copies the kept laboratory into the program's memory and forgets it.
    takeLaboratory: function (kind, namePointer, nameSize, textPointer) {
      var lab = page.laboratories[kind];
      if (!lab) return 0;
      stringToUTF8(lab.name, namePointer, nameSize);
      HEAPU8.set(lab.bytes, textPointer);
      page.laboratories[kind] = null;
      return 1;
    },
    readLaboratoryFile: function (file, kind) {
      if (file.size > page.laboratoryMax) {
        page.title(document.title, file.name + ' is too large for a laboratory');
        return Promise.resolve(false);
      }
      return file.arrayBuffer().then(function (buffer) {
        page.keepLaboratory(kind, file.name, new Uint8Array(buffer));
        return true;
      });
    },

    // Save laboratory: the text as a download NAME.qlab.
    downloadLaboratory: function (name, bytes) {
      var blob = new Blob([bytes], { type: 'application/x-quorix-laboratory' });
      var link = document.createElement('a');
      link.href = URL.createObjectURL(blob);
      link.download = name + '.qlab';
      document.body.appendChild(link);
      link.click();
      link.remove();
      setTimeout(function () { URL.revokeObjectURL(link.href); }, 10000);
      page.lastLaboratory = { name: name, text: new TextDecoder('latin1').decode(bytes) };
    },

    // Open laboratory: the browser's file chooser; 1 once a file is kept, 0
    // when the user closed the chooser without one.
    chooseLaboratory: function () {
      return new Promise(function (resolve) {
        var input = document.createElement('input');
        input.type = 'file';
        input.accept = '.qlab';
        input.style.display = 'none';
        var done = false;
        function finish(chosen) {
          if (done) return;
          done = true;
          input.remove();
          resolve(chosen ? 1 : 0);
        }
        input.addEventListener('change', function () {
          if (!input.files || input.files.length === 0) return finish(false);
          page.readLaboratoryFile(input.files[0], 0).then(finish, function () { finish(false); });
        });
        input.addEventListener('cancel', function () { finish(false); });
        document.body.appendChild(input);
        page.chooser = input;  // for the tests, which hand it a file
        input.click();
      });
    },

    // index.html?lab=URL: a laboratory of the page's own site, fetched before
    // the program starts; 1 when it is kept, 0 for none asked, -1 refused.
    startLaboratory: function () {
      var match = /(?:^\?|&)lab=([^&]*)/.exec(window.location.search);
      if (!match) return Promise.resolve(0);
      var url;
      try {
        url = new URL(decodeURIComponent(match[1]), window.location.href);
      } catch (e) {
        url = null;
      }
      if (!url || url.origin !== window.location.origin) {
        page.title(document.title, 'The laboratory was not opened: only one of this site can be');
        return Promise.resolve(-1);
      }
      var name = decodeURIComponent(url.pathname.split('/').pop() || 'laboratory');
      return fetch(url.href).then(function (response) {
        if (!response.ok) throw new Error(response.status + ' ' + response.statusText);
        return response.arrayBuffer();
      }).then(function (buffer) {
        if (buffer.byteLength > page.laboratoryMax) throw new Error('too large for a laboratory');
        page.keepLaboratory(2, name, new Uint8Array(buffer));
        return 1;
      }).catch(function (error) {
        page.title(document.title, 'The laboratory ' + name + ' was not opened: ' + error.message);
        return -1;
      });
    },

    toggleFullScreen: function () {
      var d = document;
      if (d.fullscreenElement) { if (d.exitFullscreen) d.exitFullscreen(); return; }
      var target = d.getElementById('stage') || canvas;
      if (target.requestFullscreen) target.requestFullscreen().catch(function () {});
    },

    // The laboratory was quit (or stopped on an error): the page says so.
    end: function (message) {
      page.ended = true;
      var m = document.getElementById('ended');
      if (m && message) m.textContent = message;
      document.body.classList.add('ended');
    },
  };

  // The loudspeaker: a soft square wave. Browsers start audio only after a
  // user gesture, so the AudioContext is made at the first key or click; it
  // is suspended whenever no tone sounds, which costs nothing while idle.
  page.speaker = (function () {
    var audio = null, oscillator = null, gain = null;
    var wanted = 0, allowed = false, suspendTimer = null;
    var kLevel = 0.12, kRamp = 0.003;

    function build() {
      var AudioContextType = window.AudioContext || window.webkitAudioContext;
      if (!AudioContextType) return false;
      try {
        audio = new AudioContextType();
      } catch (e) {
        return false;
      }
      gain = audio.createGain();
      gain.gain.value = 0;
      gain.connect(audio.destination);
      oscillator = audio.createOscillator();
      oscillator.type = 'square';
      oscillator.frequency.value = 440;
      oscillator.connect(gain);
      oscillator.start();
      return true;
    }

    function apply() {
      if (!audio && (!allowed || !build())) return;
      var now = audio.currentTime;
      if (suspendTimer !== null) { clearTimeout(suspendTimer); suspendTimer = null; }
      gain.gain.cancelScheduledValues(now);
      if (wanted > 0) {
        oscillator.frequency.setValueAtTime(wanted, now);
        gain.gain.setTargetAtTime(kLevel, now, kRamp / 3);
        if (audio.state !== 'running') audio.resume().catch(function () {});
      } else {
        gain.gain.setTargetAtTime(0, now, kRamp / 3);
        // Suspended once the ramp down has been heard.
        suspendTimer = setTimeout(function () {
          suspendTimer = null;
          if (wanted === 0 && audio.state === 'running') audio.suspend().catch(function () {});
        }, 30);
      }
    }

    function gesture() {
      if (allowed) return;
      allowed = true;
      ['keydown', 'mousedown', 'pointerdown', 'touchstart'].forEach(function (type) {
        window.removeEventListener(type, gesture, true);
      });
      apply();
    }
    ['keydown', 'mousedown', 'pointerdown', 'touchstart'].forEach(function (type) {
      window.addEventListener(type, gesture, true);
    });

    return {
      // Whether it is heard: not before the first gesture, nor without Web Audio.
      tone: function (hertz) { wanted = hertz; apply(); return audio !== null; },
      // 'none' before the first gesture, then the AudioContext's state.
      state: function () { return audio ? audio.state : 'none'; },
      wanted: function () { return wanted; },
    };
  })();

  canvas.addEventListener('contextmenu', function (e) { e.preventDefault(); });
  // A laboratory file dropped anywhere on the page opens once the prompt waits.
  document.addEventListener('dragover', function (e) { e.preventDefault(); });
  document.addEventListener('drop', function (e) {
    e.preventDefault();
    var files = e.dataTransfer && e.dataTransfer.files;
    if (!files || files.length === 0) return;
    page.readLaboratoryFile(files[0], 1).then(function (kept) { if (kept) page.wake(); });
  });

  // Touch: a tap is a click, a long press a right click, a drag a drag. The
  // finger's moves are turned into the mouse events the program hears; a
  // press made so is marked, so that the program knows a finger made it
  // (page.touchPress, read by the C++ side at the press).
  page.touchPress = false;
  (function () {
    var kLongPressMs = 500, kSlop = 10;
    var start = null, state = 'none', timer = null;
    function mouse(type, x, y, button) {
      var init = { clientX: x, clientY: y, button: button, buttons: type === 'mouseup' ? 0 : (button === 2 ? 2 : 1),
                   bubbles: true, cancelable: true, view: window };
      page.touchPress = type === 'mousedown';
      (type === 'mousedown' ? canvas : document).dispatchEvent(new MouseEvent(type, init));
      page.touchPress = false;
    }
    function press(button) {
      mouse('mousemove', start.x, start.y, 0);
      mouse('mousedown', start.x, start.y, button);
    }
    function stopTimer() { if (timer !== null) { clearTimeout(timer); timer = null; } }
    canvas.addEventListener('touchstart', function (e) {
      e.preventDefault();
      if (e.touches.length !== 1) return;
      var t = e.touches[0];
      start = { x: t.clientX, y: t.clientY };
      state = 'waiting';
      stopTimer();
      timer = setTimeout(function () {
        timer = null;
        if (state !== 'waiting') return;
        state = 'long';
        press(2);
      }, kLongPressMs);
    }, { passive: false });
    canvas.addEventListener('touchmove', function (e) {
      e.preventDefault();
      if (!start || e.touches.length !== 1) return;
      var t = e.touches[0];
      if (state === 'waiting' && Math.abs(t.clientX - start.x) + Math.abs(t.clientY - start.y) > kSlop) {
        stopTimer();
        state = 'drag';
        press(0);
      }
      if (state === 'drag') mouse('mousemove', t.clientX, t.clientY, 0);
    }, { passive: false });
    function end(e) {
      e.preventDefault();
      if (!start) return;
      var t = e.changedTouches[0] || start;
      stopTimer();
      if (state === 'waiting') {
        press(0);
        mouse('mouseup', start.x, start.y, 0);
      } else if (state === 'drag') {
        mouse('mouseup', t.clientX, t.clientY, 0);
      } else if (state === 'long') {
        mouse('mouseup', start.x, start.y, 2);
      }
      state = 'none';
      start = null;
    }
    canvas.addEventListener('touchend', end, { passive: false });
    canvas.addEventListener('touchcancel', end, { passive: false });
  })();

  // A key of the program as a keyboard would give it: the same translation
  // as a real key (web_input.cpp) hears it.
  function sendKey(key, code) {
    document.dispatchEvent(new KeyboardEvent('keydown', { key: key, code: code || key, bubbles: true,
                                                           cancelable: true }));
  }
  page.sendKey = sendKey;

  // On a touch device the strip of keys under the canvas, and the hidden
  // field whose typing goes into the console.
  (function () {
    var strip = document.getElementById('keys');
    var field = document.getElementById('typing');
    var touchDevice = (navigator.maxTouchPoints || 0) > 0 ||
                      (window.matchMedia && window.matchMedia('(pointer: coarse)').matches);
    if (strip && touchDevice) strip.hidden = false;
    if (strip) {
      strip.addEventListener('click', function (e) {
        var button = e.target.closest('button');
        if (!button) return;
        if (button.id === 'keyboard') {
          if (field) field.focus();
          return;
        }
        sendKey(button.getAttribute('data-key'));
      });
    }
    if (!field) return;
    // A key typed in the field on a real keyboard reaches the program as a
    // key already; only what a screen keyboard or an input method puts in
    // (without a key of its own) is typed from the field.
    var keyed = false;
    field.addEventListener('keydown', function (e) {
      keyed = !!e.key && e.key.length === 1;
      setTimeout(function () { keyed = false; }, 0);
    });
    field.addEventListener('input', function () {
      var text = field.value;
      field.value = '';
      if (keyed) { keyed = false; return; }
      for (var i = 0; i < text.length; i++) sendKey(text[i], '');
    });
  })();

  page.touchDevice = function () { var s = document.getElementById('keys'); return !!s && !s.hidden; };
  return page;
})();
