// The saved wheels in the browser's IndexedDB, as phone users meet them: two tabs of the site
// (the second one opened first), the one-tab-owns-the-wheels rule with "Use here", a renderer
// crash right after a change was shown, and the "not saved" mark while IndexedDB has not
// confirmed a write. Each test runs in a fresh browser context, so a fresh origin's storage.
// Needs: RAZUVAD_SITE (the built site, build/web).
'use strict';
const test = require('node:test');
const assert = require('node:assert');
const fs = require('fs');
const path = require('path');
const t = require('./support.cjs');

const SITE = process.env.RAZUVAD_SITE;
let site, browser;

test.before(async () => {
  assert.ok(SITE && fs.existsSync(path.join(SITE, 'razuvad.wasm')), 'RAZUVAD_SITE must name a built site');
  site = await t.serve({ '/': SITE });
  browser = await t.launch();
});
test.after(async () => {
  if (browser) await browser.close();
  if (site) await site.close();
});

const shown = async (page, name) => { try { return (await t.dump(page, name)).active; } catch (e) { return false; } };

// The editor of the wheel scene's first start: "ButtonEdit", then wheel group `group`.
async function openEditor(page, group) {
  await t.touch(page, 'ButtonEdit');
  await t.until(page, 'the league list', () => shown(page, 'League Serie A'));
  if (group && group !== 1) {
    await t.touch(page, 'SelectGroup');
    await t.until(page, 'the group chooser', () => shown(page, 'SelectGroup' + group));
    await t.touch(page, 'SelectGroup' + group);
    await t.frames(page, 3);
  }
}
// The teams of the edited wheel, top first, as the picked-team panel shows them.
async function picked(page) {
  const panel = await t.dump(page, 'Panel Right');
  return (panel.children || []).filter((c) => c.active && c.name.startsWith('Picked ')).map((c) => c.name.slice(7));
}
// Taps teams of a league by touch, each on top of the edited wheel.
async function pick(page, league, teams) {
  if (!(await shown(page, 'Team ' + teams[0]))) {
    if (await shown(page, 'backButton')) await t.touch(page, 'backButton');
    await t.until(page, 'League ' + league, () => shown(page, 'League ' + league));
    await t.touch(page, 'League ' + league);
  }
  for (const team of teams) {
    await t.until(page, 'Team ' + team, () => shown(page, 'Team ' + team));
    await t.touch(page, 'Team ' + team);
    await t.until(page, 'Picked ' + team, () => shown(page, 'Picked ' + team));
  }
}
// What a new tab finds in wheel group `group`.
async function wheelInNewTab(context, group) {
  const page = await t.openApp(context, site.url, '?ads=none');
  await openEditor(page, group);
  const teams = await t.until(page, 'the panel of group ' + group, async () => {
    const p = await picked(page);
    return p.length ? p : null;
  }, 10).catch(() => []);
  await page.close();
  return teams;
}
const storedAll = (page) => page.evaluate(() => window.razuvad.saved());

test('two tabs of the site at once (the second opened first): each tab\'s saves leave the other\'s wheels as they are',
  async () => {
    // A browser without Web Locks runs both tabs; only what a tab changes is written.
    const context = await browser.newContext(t.PHONE);
    await context.addInitScript(() => { delete Navigator.prototype.locks; });
    const second = await t.openApp(context, site.url, '?ads=none');
    const first = await t.openApp(context, site.url, '?ads=none');
    await openEditor(first, 1);
    await pick(first, 'Serie A', ['Inter', 'Juventus']);
    assert.ok(await storedAll(first));
    // The tab opened before wheel 1 existed edits wheel 3: wheel 1 stays.
    await openEditor(second, 3);
    await pick(second, 'Serie A', ['Napoli']);
    assert.ok(await storedAll(second));
    // Wheel 1 changes in the first tab while the second still holds the old wheel 1 in memory;
    // the second tab's next save of wheel 3 does not bring the old wheel 1 back.
    await pick(first, 'Serie A', ['AC Milan']);
    assert.ok(await storedAll(first));
    await pick(second, 'Serie A', ['AS Roma']);
    assert.ok(await storedAll(second));
    assert.deepStrictEqual(await wheelInNewTab(context, 1), ['AC Milan', 'Juventus', 'Inter']);
    assert.deepStrictEqual(await wheelInNewTab(context, 3), ['AS Roma', 'Napoli']);
    await context.close();
  });

test('one tab owns the wheels: another tab says so, and "Use here" takes over with what the first saved', async () => {
  const context = await browser.newContext(t.PHONE);
  const owner = await t.openApp(context, site.url, '?ads=none');
  const other = await context.newPage();
  await other.goto(site.url + '/index.html?ads=none');
  await other.waitForSelector('#elsewhere', { state: 'visible', timeout: 60000 });
  assert.match(await other.textContent('#elsewhere'), /razuvad is open in another tab/);
  assert.strictEqual(await other.evaluate(() => window.razuvad.firstFrameAt), null, 'its app does not start');

  await openEditor(owner, 1);
  await pick(owner, 'Serie A', ['Inter']);
  assert.ok(await storedAll(owner));
  // "Use here": the other tab starts again as the owner and finds wheel 1 as the first saved it.
  await Promise.all([other.waitForEvent('load'), other.tap('#use-here')]);
  await t.waitReady(other);
  await owner.waitForSelector('#elsewhere', { state: 'visible', timeout: 10000 });
  assert.strictEqual(await owner.evaluate(() => window.razuvad.owner), false);
  await openEditor(other, 1);
  assert.deepStrictEqual(await picked(other), ['Inter']);
  await pick(other, 'Serie A', ['Juventus']);
  assert.ok(await storedAll(other));
  // The first tab now shows only the notice: a touch where its team was drawn changes nothing.
  const where = await t.centreOf(owner, 'Team Napoli');
  await owner.touchscreen.tap(where.x, where.y);
  await owner.waitForTimeout(300);
  assert.deepStrictEqual(await owner.evaluate(() => window.razuvad.run('dump "Panel Right"').json.children
    .filter((c) => c.name.startsWith('Picked ')).map((c) => c.name)), ['Picked Inter']);
  await owner.close();
  await other.close();
  assert.deepStrictEqual(await wheelInNewTab(context, 1), ['Juventus', 'Inter']);
  await context.close();
});

test('a change shown for 200 ms survives a crash of the page', async () => {
  const context = await browser.newContext(t.PHONE);
  const rounds = [['Inter', 'Juventus', 'Napoli', 'Atalanta'], ['AC Milan', 'AS Roma', 'Udinese'],
    ['Lazio', 'Fiorentina', 'Torino', 'Bologna', 'Genoa']];
  let want = [];
  for (const teams of rounds) {
    const page = await t.openApp(context, site.url, '?ads=none');
    await openEditor(page, 1);
    assert.deepStrictEqual(await picked(page), want, 'what the last crash left');
    // A burst of taps, one a frame; the last change is on screen and not marked "not saved".
    await pick(page, 'Serie A', teams.slice(0, 1));
    const places = [];
    for (const team of teams.slice(1)) places.push(await t.centreOf(page, 'Team ' + team));
    for (const p of places) {
      await page.touchscreen.tap(p.x, p.y);
      await t.frames(page, 1);
    }
    const last = teams[teams.length - 1];
    await t.until(page, 'the last change shown and stored', async () =>
      (await shown(page, 'Picked ' + last)) && !(await shown(page, 'NotSavedMark')), 10);
    await page.waitForTimeout(200);
    const cdp = await context.newCDPSession(page);
    const crashed = page.waitForEvent('crash', { timeout: 20000 });
    cdp.send('Page.crash').catch(() => {});
    await crashed;
    await page.close().catch(() => {});
    want = [...teams].reverse().concat(want);
  }
  assert.deepStrictEqual(await wheelInNewTab(context, 1), want);
  await context.close();
});

test('"not saved" shows while IndexedDB has not confirmed the write, and goes when it has', async () => {
  const context = await browser.newContext(t.PHONE);
  // IndexedDB refuses writes while window.holdWrites is set (as a full quota would).
  await context.addInitScript(() => {
    const transaction = IDBDatabase.prototype.transaction;
    IDBDatabase.prototype.transaction = function (stores, mode, options) {
      if (window.holdWrites && mode === 'readwrite') throw new DOMException('held by the test', 'QuotaExceededError');
      return transaction.call(this, stores, mode, options);
    };
  });
  const page = await t.openApp(context, site.url, '?ads=none');
  await openEditor(page, 1);
  assert.strictEqual(await shown(page, 'NotSavedMark'), false);
  await page.evaluate(() => { window.holdWrites = true; });
  await pick(page, 'Serie A', ['Inter']);
  await t.frames(page, 30);
  assert.strictEqual(await shown(page, 'NotSavedMark'), true, 'the file is in place but not in IndexedDB');
  assert.strictEqual(await page.evaluate(() => window.razuvad.isStored('/data/arr1.bin')), false);
  await page.evaluate(() => { window.holdWrites = false; });
  await t.until(page, 'the mark to go', async () => !(await shown(page, 'NotSavedMark')), 10);
  assert.ok(await storedAll(page));
  await page.close();
  assert.deepStrictEqual(await wheelInNewTab(context, 1), ['Inter']);
  await context.close();
});
