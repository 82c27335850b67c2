// The keyboard for the app's text fields. A canvas takes no text, so a phone shows no keyboard
// for it: while a field of the app is being edited, a visually hidden <input> of the page has the
// focus instead. It starts with the field's text, and after every change (a key, an accent or a
// word composed by an input method, an autocorrection, Backspace) the app is sent the difference:
// one Backspace per character no longer there, then the new characters. Enter ends editing, and so
// does the keyboard being dismissed (the input losing focus while the app still edits). The app
// calls razuvad.keyboard.open(text) and close() (src/platform/backend/internal/WebKeyboard.cpp).
(function () {
  'use strict';
  var input = null;
  var sent = '';       // what the app's field holds, as far as this page has told it
  var editing = false; // the app asked for the keyboard and has not closed it

  function app(name) { return window.Module && Module['_' + name]; }
  function sendText(text) { if (app('razuvad_text')) Module.ccall('razuvad_text', null, ['string'], [text]); }
  function sendKey(which) { var f = app('razuvad_text_key'); if (f) f(which); }  // 0 Backspace, 1 Return

  // Characters as the app counts them (code points, not UTF-16 halves).
  function chars(s) { return Array.from(s); }

  function sync() {
    var now = chars(input.value), before = chars(sent), same = 0;
    while (same < now.length && same < before.length && now[same] === before[same]) same++;
    for (var k = before.length; k > same; k--) sendKey(0);
    if (same < now.length) sendText(now.slice(same).join(''));
    sent = input.value;
  }

  // The keys typed into the input are this page's to pass on: the app's own key listener on the
  // window would take them a second time. The back key (Escape) still goes to the app.
  function own(e) {
    if (e.key === 'Escape') return;
    e.stopPropagation();
  }

  function make() {
    input = document.createElement('input');
    input.id = 'razuvad-text';
    input.type = 'text';
    input.setAttribute('aria-label', 'Text entry');
    input.setAttribute('autocomplete', 'off');
    input.setAttribute('autocapitalize', 'off');
    input.setAttribute('autocorrect', 'off');
    input.setAttribute('spellcheck', 'false');
    input.setAttribute('enterkeyhint', 'search');
    // Visually hidden, but a real focusable field; 16px text keeps phones from zooming in on it.
    input.style.cssText = 'position:fixed;left:0;top:0;width:1px;height:1px;padding:0;border:0;margin:0;' +
      'opacity:0;font-size:16px;color:transparent;background:transparent;caret-color:transparent;' +
      'pointer-events:none;z-index:-1';
    input.addEventListener('input', sync);
    input.addEventListener('compositionend', sync);
    input.addEventListener('keydown', function (e) {
      own(e);
      if (e.key === 'Enter' && !e.isComposing) {
        e.preventDefault();
        sync();
        sendKey(1);
      }
    });
    input.addEventListener('keyup', own);
    input.addEventListener('keypress', own);
    input.addEventListener('blur', function () {
      if (!editing) return;
      editing = false;
      var f = app('razuvad_text_closed');
      if (f) f();
    });
    document.body.appendChild(input);
  }

  function open(text) {
    if (!input) make();
    input.value = text;
    sent = text;
    editing = true;
    input.focus({ preventScroll: true });
    try { input.setSelectionRange(text.length, text.length); } catch (e) { /* not a text input */ }
  }

  function close() {
    editing = false;
    if (!input) return;
    if (document.activeElement === input) input.blur();
    input.value = '';
    sent = '';
  }

  window.razuvad = window.razuvad || {};
  window.razuvad.keyboard = { open: open, close: close };
})();
