// The browser build in a real Chromium, driven as a phone user would: real touches where the
// app draws its controls (read from the app's own dump), a reload, a download, a screenshot.
// Needs: RAZUVAD_SITE (the built site, build/web), RAZUVAD_TOOL (the desktop razuvad-wheel),
// RAZUVAD_BIN (the desktop razuvad, for the layout comparison), RAZUVAD_SHOTS (a folder for
// the screenshots).
'use strict';
const test = require('node:test');
const assert = require('node:assert');
const fs = require('fs');
const os = require('os');
const path = require('path');
const { execFileSync } = require('child_process');
const t = require('./support.cjs');

const SITE = process.env.RAZUVAD_SITE;
const SHOTS = process.env.RAZUVAD_SHOTS || fs.mkdtempSync(path.join(os.tmpdir(), 'razuvad-shots-'));
let site, browser;

test.before(async () => {
  assert.ok(SITE && fs.existsSync(path.join(SITE, 'razuvad.wasm')), 'RAZUVAD_SITE must name a built site');
  fs.mkdirSync(SHOTS, { recursive: true });
  site = await t.serve({ '/': SITE });
  browser = await t.launch();
});
test.after(async () => {
  if (browser) await browser.close();
  if (site) await site.close();
});

const shown = async (page, name) => { try { return (await t.dump(page, name)).active; } catch (e) { return false; } };
const textOf = async (page, name) => (await t.dump(page, name)).text;
const norm = (a) => ((a % 360) + 360) % 360;

// Spins the wheel on `body` by a real touch on `button` and waits for it to rest.
async function spinByTouch(page, button, body) {
  await t.touch(page, button);
  await t.until(page, body + ' turning', async () => (await t.dump(page, body)).angularVelocity > 0, 5);
  await t.until(page, body + ' at rest', async () => (await t.dump(page, body)).angularVelocity === 0, 90);
  await t.frames(page, 3);
}

test('a wheel built by touch in the editor is exported as the desktop reads it, imported into another group, ' +
     'found again after the new start, and spins to the slice under the pointer', async () => {
  const context = await browser.newContext(t.PHONE);
  let page = await t.openApp(context, site.url, '?ads=none');
  await t.touch(page, 'ButtonEdit');
  await t.until(page, 'the league list', () => shown(page, 'League Serie A'));
  await t.touch(page, 'League Serie A');
  const teams = ['Inter', 'Juventus', 'Napoli'];
  for (const team of teams) {
    await t.until(page, 'Team ' + team, () => shown(page, 'Team ' + team));
    await t.touch(page, 'Team ' + team);
    await t.until(page, 'Picked ' + team, () => shown(page, 'Picked ' + team));
  }
  assert.ok(await page.evaluate(() => window.razuvad.saved()), 'the data folder reached IndexedDB');

  // Export wheel: the downloaded file is what the desktop tool reads, with the same teams, top
  // first.
  await t.touch(page, 'SelectGroup');
  await t.until(page, 'the wheel chooser', () => shown(page, 'ExportWheel'));
  const [download] = await Promise.all([page.waitForEvent('download'), t.touch(page, 'ExportWheel')]);
  assert.strictEqual(download.suggestedFilename(), 'arr1.bin');
  const file = path.join(SHOTS, 'arr1.bin');
  await download.saveAs(file);
  const decoded = JSON.parse(execFileSync(process.env.RAZUVAD_TOOL, ['dump', file]).toString());
  assert.deepStrictEqual(decoded.elements.map((e) => e.team), [...teams].reverse());

  // Import wheel into group 2: the page starts again and the app reads it from IndexedDB.
  await t.touch(page, 'SelectGroup2');
  await t.touch(page, 'SelectGroup');
  await t.until(page, 'the wheel chooser', () => shown(page, 'ImportWheel'));
  const [chooser] = await Promise.all([page.waitForEvent('filechooser'), t.touch(page, 'ImportWheel')]);
  await Promise.all([page.waitForEvent('load'), chooser.setFiles(file)]);
  await t.waitReady(page);

  // Both wheels are there after the new start: the one built by touch and the imported copy.
  await t.touch(page, 'CustomButtonScenes');
  await t.until(page, 'custom mode', () => shown(page, 'buttonSave1'));
  let wheel;
  for (const slot of ['buttonSave1', 'buttonSave2']) {
    await t.touch(page, slot);
    wheel = await t.until(page, 'the wheel of ' + slot, async () => {
      const w = await t.dump(page, 'WheelControllerCustom');
      return t.find(w, (o) => o.name === 'SliceName' && o.active).length === 3 ? w : null;
    });
    const labels = t.find(wheel, (o) => o.name === 'SliceName' && o.active).map((o) => o.text.trim());
    assert.deepStrictEqual([...labels].sort(), [...teams].sort(), slot);
  }

  // A real touch on Spin; at rest, the announced team is the slice whose label points up at the
  // pointer (labels run outward from the hub along their own rotation).
  await spinByTouch(page, 'SpinButtonCustom', 'WheelControllerCustom');
  const rested = await t.dump(page, 'WheelControllerCustom');
  const pie = t.find(rested, (o) => o.name === 'pieChartCtrl')[0];
  const underPointer = t.find(rested, (o) => o.name === 'SliceName' && o.active).map((o) => ({
    name: o.text.trim(),
    off: Math.abs(norm(rested.bodyRotation + (pie ? pie.rotation[2] : 0) + o.rotation[2] - 90 + 180) - 180),
  })).sort((a, b) => a.off - b.off)[0];
  assert.ok(underPointer.off < 60, 'a label near the pointer');
  assert.strictEqual(await textOf(page, 'textNameClub'), underPointer.name);
  await context.close();
});

// The phone's keyboard: a touch on the search field focuses a real text input of the page (so a
// phone shows its keyboard), what is typed there reaches the field however it is typed, Enter
// runs the search, and the input lets go of the focus when editing ends.
test('the search field takes a phone keyboard: plain keys, a corrected typo and an input method\'s accent', async () => {
  const ways = [
    { how: 'keys', type: async (page) => { await page.keyboard.type('munchen'); } },
    { how: 'a typo put right with Backspace', type: async (page) => {
      await page.keyboard.type('munchx');
      await page.keyboard.press('Backspace');
      await page.keyboard.type('en');
    } },
    { how: 'an accent composed by an input method', type: async (page, cdp) => {
      await page.keyboard.type('m');
      await cdp.send('Input.imeSetComposition', { text: '\u00a8', selectionStart: 1, selectionEnd: 1 });
      await cdp.send('Input.imeSetComposition', { text: 'u\u0308', selectionStart: 2, selectionEnd: 2 });
      await cdp.send('Input.insertText', { text: '\u00fc' });
      await page.keyboard.type('nchen');
    }, field: 'm\u00fcnchen' },
  ];
  const context = await browser.newContext(t.PHONE);
  const page = await t.openApp(context, site.url, '?ads=none');
  const cdp = await context.newCDPSession(page);
  await t.touch(page, 'ButtonEdit');
  await t.until(page, 'the editor', () => shown(page, 'inputTeamName'));
  const focusedTag = () => page.evaluate(() => document.activeElement && document.activeElement.tagName);
  for (const way of ways) {
    assert.notStrictEqual(await focusedTag(), 'INPUT', way.how + ': no text input has focus before the touch');
    await t.touch(page, 'inputTeamName');
    await t.until(page, 'a focused text input', async () => (await focusedTag()) === 'INPUT', 5);
    await way.type(page, cdp);
    await t.frames(page, 3);
    assert.strictEqual(await textOf(page, 'inputTeamName'), way.field || 'munchen', way.how);
    await page.keyboard.press('Enter');
    await t.until(page, way.how + ': the search result', () => shown(page, 'Team FC Bayern M\u00fcnchen'), 10);
    await t.until(page, 'the input let go', async () => (await focusedTag()) !== 'INPUT', 5);
    // empty the field for the next way, by the app's own editing
    await t.touch(page, 'inputTeamName');
    for (let i = 0; i < 10; ++i) await page.keyboard.press('Backspace');
    await page.keyboard.press('Enter');
    await t.until(page, 'an empty field', async () => (await textOf(page, 'inputTeamName')) === '', 5);
    await t.until(page, 'the input let go again', async () => (await focusedTag()) !== 'INPUT', 5);
  }
  await context.close();
});

// Quit in a browser: a page cannot end its process, so Quit goes back to the page the app was
// opened from; opened as the tab's first page there is nowhere to go, and Quit is not offered.
test('Quit goes back to the page before the app, and is not offered when there is none', async () => {
  for (const fromAPage of [false, true]) {
    const context = await browser.newContext(t.PHONE);
    const opener = await context.newPage();
    await opener.goto(site.url + '/manifest.webmanifest');
    let page = opener;
    if (fromAPage) {
      await page.goto(site.url + '/index.html?ads=none');
    } else {
      // a new tab whose first page is the app
      [page] = await Promise.all([context.waitForEvent('page'),
        opener.evaluate((u) => { window.open(u); }, site.url + '/index.html?ads=none')]);
    }
    await t.waitReady(page);
    await t.run(page, 'key back down');
    await t.run(page, 'key back up');
    await t.until(page, 'the exit panel', () => shown(page, 'ButtonStay'), 5);
    assert.strictEqual(await shown(page, 'ButtonExit'), fromAPage, fromAPage ? 'Quit offered' : 'no Quit');
    if (fromAPage) {
      const quit = await t.centreOf(page, 'ButtonExit');
      await Promise.all([page.waitForURL(/manifest\.webmanifest$/), page.touchscreen.tap(quit.x, quit.y)]);
    }
    await context.close();
  }
});

test('a real touch on the default wheel\'s Spin button spins it, and the result is announced', async () => {
  const context = await browser.newContext(t.PHONE);
  const page = await t.openApp(context, site.url, '?ads=none');
  assert.strictEqual(await textOf(page, 'SpinningTex'), 'Spin');
  await spinByTouch(page, 'SpinButtonDefault', 'WheelControllerDefault');
  const result = await textOf(page, 'textResult');
  assert.ok(result && result.length > 0, 'a team is announced');
  assert.strictEqual(await textOf(page, 'SpinningTex'), 'Spin');
  await context.close();
});

test('the page makes the drawing context before the module is ready, as the app then asks for it', async () => {
  const context = await browser.newContext(t.PHONE);
  await context.addInitScript(() => {
    window.startLog = [];
    const getContext = HTMLCanvasElement.prototype.getContext;
    HTMLCanvasElement.prototype.getContext = function (type, attrs) {
      window.startLog.push({ type, attrs: Object.assign({}, attrs) });
      return getContext.call(this, type, attrs);
    };
    for (const f of ['instantiate', 'instantiateStreaming']) {
      const original = WebAssembly[f];
      WebAssembly[f] = function () {
        return original.apply(this, arguments).then((r) => { window.startLog.push({ module: true }); return r; });
      };
    }
  });
  const page = await t.openApp(context, site.url, '?ads=none');
  const log = await page.evaluate(() => window.startLog);
  const calls = log.filter((e) => e.type);
  assert.ok(log[0].type, 'the first context is made before the module is ready: ' + JSON.stringify(log));
  assert.ok(calls.length >= 2, 'the app asks for its context too');
  const app = calls[calls.length - 1];
  assert.ok('majorVersion' in app.attrs, 'the last request is the app\'s own: ' + JSON.stringify(app));
  for (const c of calls) {
    assert.strictEqual(c.type, app.type);
    for (const k of ['alpha', 'depth', 'stencil', 'antialias']) assert.strictEqual(c.attrs[k], app.attrs[k], k);
  }
  assert.strictEqual(await shown(page, 'SpinButtonDefault'), true);
  await context.close();
});

test('a browser without WebGL is told that the app needs it', async () => {
  const context = await browser.newContext(t.PHONE);
  await context.addInitScript(() => {
    const getContext = HTMLCanvasElement.prototype.getContext;
    HTMLCanvasElement.prototype.getContext = function (type, attrs) {
      return /webgl/.test(type) ? null : getContext.call(this, type, attrs);
    };
  });
  const page = await context.newPage();
  await page.goto(site.url + '/index.html?ads=none');
  // Once the app has run and found nothing to draw with, the page still says why, where it was.
  await page.waitForFunction(() => window.Module && window.Module.calledRun, null, { timeout: 30000 });
  await t.frames(page, 30);
  const after = await page.evaluate(() => ({ status: document.getElementById('status').textContent,
    path: location.pathname, firstFrame: window.razuvad.firstFrameAt }));
  assert.match(after.status, /razuvad needs WebGL/);
  assert.strictEqual(after.path, '/index.html');
  assert.strictEqual(after.firstFrame, null);
  await context.close();
});

test('after the first visit the app starts with the network gone', async () => {
  const context = await browser.newContext(t.PHONE);
  const page = await t.openApp(context, site.url, '?ads=none');
  await page.evaluate(() => navigator.serviceWorker.ready);
  const files = fs.readdirSync(SITE).length;
  await t.until(page, 'the offline copy', () => page.evaluate(async (n) => {
    const keys = await caches.keys();
    return keys.length === 1 && (await (await caches.open(keys[0])).keys()).length >= n;
  }, files), 30);
  await context.setOffline(true);
  await page.reload();
  await t.waitReady(page);
  assert.strictEqual(await shown(page, 'SpinButtonDefault'), true);
  await context.close();
});

// The flag pictures come in a package of their own after the first frame. Held back by the
// server, the first frame comes without them and the Nations wheel shows stand-ins; let go,
// the flags replace them within a few frames; a package that never comes leaves the
// stand-ins, the console says why, and the app goes on.
test('the flags come after the first frame: stand-ins until their package lands, and for good when it fails', async () => {
  const pictures = async (page) => JSON.parse((await t.run(page, 'pictures')).message);
  for (const c of [{ name: 'released', lands: true }, { name: 'failed', lands: false }]) {
    const context = await browser.newContext(t.PHONE);
    let letGo;
    const held = new Promise((r) => { letGo = r; });
    await context.route('**/razuvad-flags.data', async (route) => {
      if (await held) await route.continue(); else await route.abort('failed');
    });
    const page = await context.newPage();
    const warnings = [];
    page.on('console', (m) => { if (m.type() === 'warning') warnings.push(m.text()); });
    await page.goto(site.url + '/index.html?ads=none');
    await t.waitReady(page);
    await t.touch(page, 'ButtonNation');
    await t.until(page, 'the nation wheel', () => shown(page, 'playerNation'), 10);
    await t.frames(page, 10);
    const flags = [...new Set(t.find(await t.dump(page, 'playerNation'), (o) => /^team\//.test(o.sprite || ''))
      .map((o) => o.sprite))];
    const before = await pictures(page);
    const waiting = flags.filter((k) => before.standIns.includes(k));
    // all but the two flags painted by code (England, Northern Ireland) wait for the package
    assert.ok(flags.length > 10 && waiting.length >= flags.length - 2, c.name + ': ' + waiting.length + ' of ' +
      flags.length + ' flags shown as stand-ins');
    const standInShot = path.join(SHOTS, 'flags-stand-ins-' + c.name + '.png');
    await page.screenshot({ path: standInShot });

    letGo(c.lands);
    const result = await page.evaluate(() => window.razuvad.flags);
    await t.frames(page, 10);
    const after = await pictures(page);
    const shot = path.join(SHOTS, 'flags-after-' + c.name + '.png');
    await page.screenshot({ path: shot });
    if (c.lands) {
      const pack = fs.readFileSync(path.join(SITE, 'razuvad-flags.data'));
      const index = JSON.parse(pack.subarray(4, 4 + pack.readUInt32LE(0)).toString());
      assert.ok(result.ok && index.files.length > 90 && result.files === index.files.length, JSON.stringify(result));
      assert.deepStrictEqual(after.standIns, []);
      assert.ok(after.arrivals > before.arrivals);
      // fetched only once the first frame was drawn, after the module and the main data
      const timing = await page.evaluate(() => {
        const at = (re) => performance.getEntriesByType('resource').find((e) => re.test(e.name));
        return { flags: at(/razuvad-flags\.data$/).startTime, data: at(/razuvad\.data$/).responseEnd,
          wasm: at(/razuvad\.wasm$/).responseEnd, firstFrame: window.razuvad.firstFrameAt };
      });
      assert.ok(timing.flags >= timing.firstFrame && timing.flags >= timing.data && timing.flags >= timing.wasm,
        JSON.stringify(timing));
      // the real flags are drawn: many more colours where the blank stand-ins were
      const d = await compareShots(page, shot, standInShot);
      assert.ok(d.mean > 0.5, 'the wheel changed (mean block difference ' + d.mean.toFixed(2) + ')');
      const blank = await compareShots(page, standInShot, standInShot);
      assert.ok(d.colours > blank.colours, d.colours + ' colours with the flags, ' + blank.colours + ' with stand-ins');
    } else {
      assert.strictEqual(result.ok, false);
      assert.ok(warnings.some((w) => /flag pictures did not come/.test(w)), warnings.join('\n'));
      assert.deepStrictEqual(after.standIns, before.standIns);
      await spinByTouch(page, 'SpinButtonDefault', 'WheelControllerDefault');
      assert.ok((await textOf(page, 'textResult')).length > 0, 'a nation is announced');
    }
    await context.close();
  }
});

test('Share hands the link to the browser\'s share sheet where there is one, else opens the app\'s chooser', async () => {
  for (const withSheet of [true, false]) {
    const context = await browser.newContext(t.PHONE);
    await context.addInitScript((on) => {
      window.sharedTexts = [];
      if (on) navigator.share = (d) => { window.sharedTexts.push(d); return Promise.resolve(); };
      else delete Navigator.prototype.share;
    }, withSheet);
    const page = await t.openApp(context, site.url, '?ads=none');
    await t.touch(page, 'ButtonShare');
    await t.frames(page, 5);
    const shared = await page.evaluate(() => window.sharedTexts);
    if (withSheet) {
      assert.strictEqual(shared.length, 1);
      assert.match(shared[0].text, /^https?:\/\//);
      assert.strictEqual(await shown(page, 'ShareCopyLink'), false);
    } else {
      assert.strictEqual(shared.length, 0);
      assert.strictEqual(await shown(page, 'ShareCopyLink'), true);
    }
    await context.close();
  }
});

// The teams of wheel file `n` in the page's data folder, read by the desktop tool; null when the
// file is not there.
async function teamsOfFile(page, n) {
  const bytes = await page.evaluate((f) => { try { return Array.from(FS.readFile(f)); } catch (e) { return null; } },
    '/data/arr' + n + '.bin');
  if (!bytes) return null;
  const file = path.join(SHOTS, 'link-arr' + n + '.bin');
  fs.writeFileSync(file, Buffer.from(bytes));
  return JSON.parse(execFileSync(process.env.RAZUVAD_TOOL, ['dump', file]).toString()).elements.map((e) => e.team);
}

test('a shared wheel\'s link shows its teams, writes nothing until a wheel is picked, then adds it and ' +
     'leaves the address', async () => {
  const context = await browser.newContext(t.PHONE);
  let page = await t.openApp(context, site.url, '?ads=none#wheel=79,82');
  await t.until(page, 'the link popup', () => shown(page, 'ImportLinkPopup'));
  assert.strictEqual(await textOf(page, 'ImportLinkTeams'), '2 teams: Inter, Napoli');
  assert.strictEqual(await textOf(page, 'ImportLinkWheel3Text'), 'Add as Wheel 3 (empty now)');
  assert.strictEqual(await teamsOfFile(page, 3), null);
  await t.touch(page, 'ImportLinkWheel3');
  await t.until(page, 'the popup closed', async () => !(await shown(page, 'ImportLinkPopup')));
  assert.ok(await page.evaluate(() => window.razuvad.saved()), 'the data folder reached IndexedDB');
  assert.deepStrictEqual(await teamsOfFile(page, 3), ['Inter', 'Napoli']);
  assert.strictEqual(await page.evaluate(() => location.hash), '');
  // Started again from the address as it is now: the wheel is kept and nothing is offered.
  await page.reload();
  await t.waitReady(page);
  await t.frames(page, 3);
  assert.strictEqual(await shown(page, 'ImportLinkPopup'), false);
  assert.deepStrictEqual(await teamsOfFile(page, 3), ['Inter', 'Napoli']);
  await context.close();
});

test('a link with numbers that are no team, or one that is no wheel link, says what it skipped and writes ' +
     'nothing', async () => {
  const cases = [
    { hash: '#wheel=79,437,abc', teams: '1 team: Inter', skipped: 'Skipped: 437 (no such team), abc (not a number)',
      canAdd: true },
    { hash: '#wheel=1%zz', teams: 'This link holds no wheel that can be read.', skipped: '', canAdd: false },
  ];
  for (const c of cases) {
    const context = await browser.newContext(t.PHONE);
    const page = await t.openApp(context, site.url, '?ads=none' + c.hash);
    await t.until(page, 'the link popup', () => shown(page, 'ImportLinkPopup'));
    assert.strictEqual(await textOf(page, 'ImportLinkTeams'), c.teams, c.hash);
    assert.strictEqual(await textOf(page, 'ImportLinkSkipped'), c.skipped, c.hash);
    assert.strictEqual(await shown(page, 'ImportLinkWheel1'), c.canAdd, c.hash);
    await t.frames(page, 10);
    for (const n of [1, 2, 3, 4]) assert.strictEqual(await teamsOfFile(page, n), null, c.hash + ' arr' + n);
    await t.touch(page, 'ImportLinkCancel');
    await t.until(page, 'the popup closed', async () => !(await shown(page, 'ImportLinkPopup')));
    assert.strictEqual(await page.evaluate(() => location.hash), '', c.hash);
    for (const n of [1, 2, 3, 4]) assert.strictEqual(await teamsOfFile(page, n), null, c.hash + ' arr' + n);
    await context.close();
  }
});

test('Share wheel gives the page\'s link with the wheel in it, to the share sheet or copied, and that link ' +
     'brings the same wheel into another browser', async () => {
  let shared = null;
  for (const withSheet of [true, false]) {
    const context = await browser.newContext(t.PHONE);
    await context.addInitScript((on) => {
      window.sharedTexts = [];
      window.copiedTexts = [];
      if (on) navigator.share = (d) => { window.sharedTexts.push(d.text); return Promise.resolve(); };
      else delete Navigator.prototype.share;
      Object.defineProperty(navigator, 'clipboard', { value: { writeText: (x) => {
        window.copiedTexts.push(x); return Promise.resolve(); } } });
    }, withSheet);
    const page = await t.openApp(context, site.url, '?ads=none#wheel=81,79,436');
    await t.until(page, 'the link popup', () => shown(page, 'ImportLinkPopup'));
    await t.touch(page, 'ImportLinkWheel2');
    await t.touch(page, 'ButtonEdit');
    await t.until(page, 'the editor', () => shown(page, 'SelectGroup'));
    await t.touch(page, 'SelectGroup');
    await t.until(page, 'the wheel chooser', () => shown(page, 'SelectGroup2'));
    await t.touch(page, 'SelectGroup2');
    await t.touch(page, 'SelectGroup');
    await t.until(page, 'Share wheel', () => shown(page, 'ShareWheel'));
    await t.touch(page, 'ShareWheel');
    await t.frames(page, 3);
    const got = await page.evaluate(() => ({ shared: window.sharedTexts, copied: window.copiedTexts }));
    const expected = site.url + '/index.html#wheel=81,79,436';
    if (withSheet) {
      assert.deepStrictEqual(got, { shared: [expected], copied: [] });
    } else {
      assert.deepStrictEqual(got, { shared: [], copied: [expected] });
      assert.strictEqual(await textOf(page, 'ShareWheel Text'), 'Link copied');
    }
    shared = expected;
    await context.close();
  }
  const other = await browser.newContext(t.PHONE);
  const page = await other.newPage();
  await page.goto(shared.replace('#', '?ads=none#'));
  await t.waitReady(page);
  await t.until(page, 'the link popup', () => shown(page, 'ImportLinkPopup'));
  assert.strictEqual(await textOf(page, 'ImportLinkTeams'), '3 teams: Juventus, Inter, Atlético de San Luis');
  await other.close();
});

// Compares two PNG screenshots in the page: mean colour difference over 10 x 10 pixel blocks,
// and how many distinct colours the browser's shows.
async function compareShots(page, a, b) {
  const uri = (f) => 'data:image/png;base64,' + fs.readFileSync(f).toString('base64');
  return page.evaluate(async ([ua, ub]) => {
    const load = (u) => new Promise((res, rej) => { const i = new Image(); i.onload = () => res(i); i.onerror = rej; i.src = u; });
    const [ia, ib] = await Promise.all([load(ua), load(ub)]);
    const w = Math.min(ia.width, ib.width), h = Math.min(ia.height, ib.height);
    const px = (img) => { const c = document.createElement('canvas'); c.width = w; c.height = h;
      const g = c.getContext('2d'); g.drawImage(img, 0, 0); return g.getImageData(0, 0, w, h).data; };
    const pa = px(ia), pb = px(ib);
    const colours = new Set();
    for (let i = 0; i < pa.length; i += 4 * 7) colours.add((pa[i] >> 3) << 10 | (pa[i + 1] >> 3) << 5 | (pa[i + 2] >> 3));
    let total = 0, blocks = 0, worst = 0;
    for (let by = 0; by + 10 <= h; by += 10) for (let bx = 0; bx + 10 <= w; bx += 10) {
      const m = [0, 0, 0, 0, 0, 0];
      for (let y = by; y < by + 10; ++y) for (let x = bx; x < bx + 10; ++x) {
        const i = (y * w + x) * 4;
        for (let k = 0; k < 3; ++k) { m[k] += pa[i + k]; m[3 + k] += pb[i + k]; }
      }
      const d = (Math.abs(m[0] - m[3]) + Math.abs(m[1] - m[4]) + Math.abs(m[2] - m[5])) / 300;
      total += d; blocks++; worst = Math.max(worst, d);
    }
    return { size: [ia.width, ia.height, ib.width, ib.height], colours: colours.size, mean: total / blocks, worst };
  }, [uri(a), uri(b)]);
}

test('the wheel screen is drawn, and laid out as the desktop build lays it out', async () => {
  const context = await browser.newContext(t.PHONE);
  const page = await t.openApp(context, site.url, '?ads=none');
  await t.frames(page, 60);
  const web = path.join(SHOTS, 'wheel-browser.png');
  await page.screenshot({ path: web });
  const desktop = path.join(SHOTS, 'wheel-desktop.png');
  const script = path.join(SHOTS, 'desktop-shot.txt');
  fs.writeFileSync(script, 'frames 60\nscreenshot ' + desktop + '\n');
  const data = fs.mkdtempSync(path.join(os.tmpdir(), 'razuvad-desktop-'));
  execFileSync(process.env.RAZUVAD_BIN, ['--headless', '--size', '390x844', '--ads', 'none', '--data-dir', data,
    '--script', script]);
  const c = await compareShots(page, web, desktop);
  assert.deepStrictEqual(c.size, [390, 844, 390, 844]);
  assert.ok(c.colours > 200, 'the browser drew a full picture (' + c.colours + ' colours)');
  // Same places for the same things: blocks agree closely on average (text is rasterised by
  // different renderers, so single blocks may differ more).
  assert.ok(c.mean < 6, 'mean block difference ' + c.mean.toFixed(2));
  await context.close();
});

// The party draw in the browser: players named with the phone's keyboard, a spin by a real touch
// gives the first player the announced team while arr1.bin stays as it was, and the finished
// board is shared as a picture file where the browser shares files, else downloaded.
test('a party draw by touch gives each player the announced team, and the board goes out as a picture', async () => {
  const context = await browser.newContext(t.PHONE);
  await context.addInitScript(() => {
    window.sharedFiles = [];
    if (sessionStorage.getItem('sheet')) {
      navigator.canShare = (d) => !!(d && d.files);
      navigator.share = (d) => { window.sharedFiles.push(...d.files.map((f) => f.name + ' ' + f.type)); return Promise.resolve(); };
    } else {
      delete Navigator.prototype.share;
      delete Navigator.prototype.canShare;
    }
  });
  const wheelBytes = t.wheelBytes(process.env.RAZUVAD_TOOL, [1, 5, 9, 13, 17]);
  const page = await t.openApp(context, site.url, '?ads=none');
  await t.reloadWithWheel(page, wheelBytes);
  await t.touch(page, 'CustomButtonScenes');
  await t.until(page, 'custom mode', () => shown(page, 'PartyButton'));
  await t.touch(page, 'PartyButton');
  for (const name of ['Alex', 'Sam']) {
    await t.touch(page, 'PlayerNameInput');
    await page.keyboard.type(name);
    await page.keyboard.press('Enter');
    await t.frames(page, 3);
  }
  await t.touch(page, 'StartPartyButton');
  await t.until(page, 'the party board', () => shown(page, 'PartyBoard'));

  const rows = async () => t.find(await t.dump(page, 'PartyBoard'), (o) => o.name === 'PartyRowText').map((o) => o.text);
  for (const [k, player] of ['Alex', 'Sam'].entries()) {
    await spinByTouch(page, 'SpinButtonCustom', 'WheelControllerCustom');
    const announced = await textOf(page, 'WinnerName');
    assert.ok(announced, 'a team is announced');
    assert.strictEqual((await rows())[k], player + ' \u2192 ' + announced);
  }
  const after = await page.evaluate(() => Array.from(FS.readFile('/data/arr1.bin')));
  assert.deepStrictEqual(after, wheelBytes, 'the saved wheel is untouched');

  // No share sheet for files here: a download of the board's picture.
  await t.until(page, 'the finished draw', () => shown(page, 'ShareResultButton'));
  const [download] = await Promise.all([page.waitForEvent('download'), t.touch(page, 'ShareResultButton')]);
  assert.strictEqual(download.suggestedFilename(), 'party-result.png');
  const png = fs.readFileSync(await download.path());
  assert.strictEqual(png.subarray(1, 4).toString(), 'PNG');
  assert.strictEqual(await textOf(page, 'PartySharedNote'), 'Downloaded party-result.png');
  // With one that takes files: the sheet gets the picture, and the names were kept.
  await page.evaluate(() => { sessionStorage.setItem('sheet', '1'); return window.razuvad.saved(); });
  await page.reload();
  await t.waitReady(page);
  await t.touch(page, 'CustomButtonScenes');
  await t.until(page, 'custom mode', () => shown(page, 'PartyButton'));
  await t.touch(page, 'PartyButton');
  await t.touch(page, 'StartPartyButton');
  for (let k = 0; k < 2; ++k) await spinByTouch(page, 'SpinButtonCustom', 'WheelControllerCustom');
  await t.until(page, 'the finished draw', () => shown(page, 'ShareResultButton'));
  await t.touch(page, 'ShareResultButton');
  assert.deepStrictEqual(await page.evaluate(() => window.sharedFiles), ['party-result.png image/png']);
  assert.strictEqual(await textOf(page, 'PartySharedNote'), 'Shared');
  await context.close();
});

// Every control the page shows lies inside the viewport (those in scrolled lists excepted,
// which their list clips).
async function expectControlsInside(page, size, screen) {
  const scene = (await t.run(page, 'dump')).json;
  const outside = [];
  const walk = (o) => {
    if (!o.active || /Scroll|List$/.test(o.name)) return;
    const r = o.screenRect;
    if (o.interactable && r && (r.x < -1 || r.y < -1 || r.x + r.width > size.width + 1 || r.y + r.height > size.height + 1))
      outside.push(o.name);
    for (const c of o.children || []) walk(c);
  };
  for (const root of Array.isArray(scene) ? scene : [scene]) walk(root);
  assert.deepStrictEqual(outside, [], screen + ' at ' + size.width + ' x ' + size.height);
}

// The tour of docs/screens/tour.txt in the page: a tap is a real touch where the control is
// drawn, a rest waits in real frames for the wheel to stop, a screenshot is the page's own;
// every other line is the app's script driver. Pictures go to SHOTS/screens, named by screen,
// browser and viewport.
async function tour(page, size) {
  const lines = fs.readFileSync(path.join(__dirname, '..', '..', 'docs', 'screens', 'tour.txt'), 'utf8').split('\n');
  fs.mkdirSync(path.join(SHOTS, 'screens'), { recursive: true });
  for (const raw of lines) {
    const line = raw.trim();
    if (!line || line.startsWith('#')) continue;
    const [cmd, ...rest] = line.split(' ');
    const arg = rest.join(' ').replace(/^"(.*)"$/, '$1');
    if (cmd === 'tap') {
      await t.until(page, arg + ' shown', () => shown(page, arg), 10);
      await t.touch(page, arg);
    } else if (cmd === 'rest') {
      const body = rest[0];
      await t.until(page, body + ' turning', async () => (await t.dump(page, body)).angularVelocity > 0, 5);
      await t.until(page, body + ' at rest', async () => (await t.dump(page, body)).angularVelocity === 0, 90);
    } else if (cmd === 'key') {
      if (rest[1] === 'down') await page.keyboard.down('Escape'); else await page.keyboard.up('Escape');
      await t.frames(page, 3);
    } else if (cmd === 'screenshot') {
      await expectControlsInside(page, size, arg);
      const name = arg.replace(/\.png$/, '') + '-browser-' + size.width + 'x' + size.height + '.png';
      await page.screenshot({ path: path.join(SHOTS, 'screens', name) });
    } else {
      await t.run(page, line);
    }
  }
}

// The canvas fills the viewport, and the wheel stands where the window's shape puts it: under
// the controls upright, left of their column on its side.
async function expectLaidOutFor(page, size) {
  const canvas = await page.evaluate(() => {
    const r = Module.canvas.getBoundingClientRect();
    return { left: r.left, top: r.top, width: r.width, height: r.height };
  });
  assert.deepStrictEqual(canvas, { left: 0, top: 0, width: size.width, height: size.height });
  const spin = await t.centreOf(page, 'SpinButtonDefault');
  const bar = (await t.dump(page, 'TopBar')).screenRect;
  if (size.width > size.height) {
    assert.ok(spin.x < bar.x, 'the wheel left of the controls (' + spin.x + ' vs ' + bar.x + ')');
    assert.ok(spin.y > size.height * 0.3 && spin.y < size.height * 0.7, 'the wheel fills the height');
  } else {
    assert.ok(Math.abs(spin.x - size.width / 2) < 2, 'the wheel in the middle');
    assert.ok(spin.y > bar.y + bar.height, 'the wheel under the controls');
  }
}

test('the page fills the window upright and on its side, follows a phone turned, and every screen is ' +
     'reached by touch in both shapes', async () => {
  const LINK = '#wheel=79,82,1,5,30,12,44,60';
  for (const size of [{ width: 390, height: 844 }, { width: 844, height: 390 }]) {
    const context = await browser.newContext(t.PHONE);
    const page = await t.openApp(context, site.url, '?ads=none' + LINK);
    await t.frames(page, 10);
    await expectLaidOutFor(page, { width: 390, height: 844 });
    if (size.width !== 390) {
      await page.setViewportSize(size);  // turned on its side
      await t.until(page, 'the turn', async () => (await page.evaluate(() => Module.canvas.width)) === size.width, 10);
      await t.frames(page, 5);
      await expectLaidOutFor(page, size);
    }
    await tour(page, size);
    await context.close();
  }
});
