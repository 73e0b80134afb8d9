// Files between the learner's disk and the page (linked with --pre-js): a
// download of bytes or text under a name, a file chosen from the disk, a
// file dropped on the page. Nothing here knows what the files are: each
// feature names its own kind by the ending of its files' names.
Module['quorixFiles'] = (function () {
  var droppers = [];  // {ending, take}

  function taker(name) {
    var lower = String(name).toLowerCase();
    for (var i = 0; i < droppers.length; i++) {
      if (lower.endsWith(droppers[i].ending)) return droppers[i].take;
    }
    return null;
  }

  function draggedFiles(event) {
    return event.dataTransfer && Array.prototype.indexOf.call(event.dataTransfer.types, 'Files') >= 0;
  }

  var files = {
    lastDownload: null,  // the last download's name, for the tests

    // Offers `data` (a Blob, a string or bytes) as a download named `name`.
    download: function (name, data, type) {
      var blob = data instanceof Blob ? data : new Blob([data], { type: type || 'application/octet-stream' });
      var link = document.createElement('a');
      link.href = URL.createObjectURL(blob);
      link.download = name;
      document.body.appendChild(link);
      link.click();
      link.remove();
      setTimeout(function () { URL.revokeObjectURL(link.href); }, 10000);
      files.lastDownload = name;
    },

    // Lets the learner pick a file (`accept` as the input element has it,
    // e.g. '.qs'); `take` gets the File. Called from a click, as browsers
    // require.
    choose: function (accept, take) {
      var input = document.createElement('input');
      input.type = 'file';
      input.accept = accept;
      input.style.display = 'none';
      input.addEventListener('change', function () {
        var file = input.files && input.files[0];
        input.remove();
        if (file) take(file);
      });
      document.body.appendChild(input);
      input.click();
    },

    // A file whose name ends with `ending` dropped anywhere on the page goes
    // to `take`; a file that no feature takes is left alone (and the browser
    // does not open it in place of the page).
    onDrop: function (ending, take) {
      droppers.push({ ending: ending.toLowerCase(), take: take });
    },
  };

  document.addEventListener('dragover', function (event) {
    if (!draggedFiles(event)) return;
    event.preventDefault();
    document.body.classList.add('dropping');
  });
  document.addEventListener('dragleave', function (event) {
    if (event.relatedTarget === null) document.body.classList.remove('dropping');
  });
  document.addEventListener('drop', function (event) {
    if (!draggedFiles(event)) return;
    event.preventDefault();
    document.body.classList.remove('dropping');
    var file = event.dataTransfer.files[0];
    var take = file && taker(file.name);
    if (take) take(file);
  });

  return files;
})();
