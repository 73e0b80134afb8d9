// A lesson's progress for the learning platform (linked with --pre-js). When
// the page runs inside a platform that offers the SCORM 1.2 API (window.API
// in a parent frame or in the window that opened it), a lesson reports to it:
// incomplete while it plays, each question and task as an interaction, the
// score, and at its end passed or failed against the mastery score the
// platform holds from the package's manifest (completed for a lesson without
// questions); then it commits and finishes, and does so too when the learner
// leaves the page half-way. Without a platform nothing is called.
Module['quorixScorm'] = (function () {
  var api = null;
  var finished = false;
  var startMs = 0;
  var questions = 0, right = 0, interactions = 0;

  // The API in this window's frames, then in its opener's.
  function findApi(win) {
    for (var depth = 0; win && depth < 16; depth++) {
      try {
        if (win.API && typeof win.API.LMSInitialize === 'function') return win.API;
      } catch (e) {
        return null;  // a frame of another site: the platform is not there
      }
      if (!win.parent || win.parent === win) break;
      win = win.parent;
    }
    return null;
  }

  function set(element, value) { api.LMSSetValue(element, String(value)); }

  // SCORM 1.2's time span: HHHH:MM:SS.
  function sessionTime() {
    var seconds = Math.max(0, Math.round((Date.now() - startMs) / 1000));
    var pad = function (n, width) { n = String(n); while (n.length < width) n = '0' + n; return n; };
    return pad(Math.floor(seconds / 3600), 4) + ':' + pad(Math.floor(seconds / 60) % 60, 2) + ':' +
           pad(seconds % 60, 2);
  }

  // An interaction's id: letters, digits and '-' from its text, numbered.
  function interactionId(kind, text) {
    var words = String(text).replace(/[^A-Za-z0-9]+/g, '-').replace(/^-+|-+$/g, '').slice(0, 48);
    return kind + (interactions + 1) + (words ? '-' + words : '');
  }

  function interaction(kind, type, text, response, correct, isRight) {
    var n = 'cmi.interactions.' + interactions + '.';
    set(n + 'id', interactionId(kind, text));
    set(n + 'type', type);
    set(n + 'student_response', response);
    set(n + 'correct_responses.0.pattern', correct);
    set(n + 'result', isRight ? 'correct' : 'wrong');
    interactions++;
  }

  function score() {
    set('cmi.core.score.min', 0);
    set('cmi.core.score.max', 100);
    set('cmi.core.score.raw', Math.round(100 * right / questions));
  }

  function finish() {
    if (!api || finished) return;
    finished = true;
    set('cmi.core.session_time', sessionTime());
    api.LMSCommit('');
    api.LMSFinish('');
  }

  function choiceLetter(index) { return String.fromCharCode(97 + index); }

  window.addEventListener('pagehide', finish);
  window.addEventListener('beforeunload', finish);

  return {
    // A lesson of `questionCount` questions starts.
    start: function (title, questionCount) {
      if (api) return;  // one lesson a visit reports: the platform launched this one
      api = findApi(window) || (window.opener ? findApi(window.opener) : null);
      if (!api) return;
      if (String(api.LMSInitialize('')) !== 'true') {
        api = null;
        return;
      }
      startMs = Date.now();
      questions = questionCount;
      var status = String(api.LMSGetValue('cmi.core.lesson_status'));
      if (status !== 'passed' && status !== 'completed') set('cmi.core.lesson_status', 'incomplete');
      api.LMSCommit('');
    },
    // Whether the page reports to a platform (a lesson's result then goes there).
    inPlatform: function () { return api !== null; },
    // The learner picked choice `picked` (0 the first); `correct` is the right one.
    answered: function (question, picked, correct) {
      if (!api || finished) return;
      if (picked === correct) right++;
      interaction('q', 'choice', question, choiceLetter(picked), choiceLetter(correct), picked === correct);
      score();
      api.LMSCommit('');
    },
    task: function (text, done) {
      if (!api || finished) return;
      interaction('t', 'performance', text, done ? 'done' : 'given up', 'done', done);
      api.LMSCommit('');
    },
    // The lesson played to its last step (true), or the learner took over (false).
    ended: function (completed) {
      if (!api || finished) return;
      if (!completed) {
        api.LMSCommit('');
        return;
      }
      var status = 'completed';
      if (questions > 0) {
        score();
        var mastery = parseFloat(api.LMSGetValue('cmi.student_data.mastery_score'));
        if (!isNaN(mastery)) status = Math.round(100 * right / questions) >= mastery ? 'passed' : 'failed';
      }
      set('cmi.core.lesson_status', status);
      finish();
    },
  };
})();
