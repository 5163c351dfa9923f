// The browser build on a phone, as a player meets it: Debian's Chromium, headless, a 412x915 touch screen.
// It loads the page, waits for the first frame, taps and sees the hero rise, plays until coins are banked,
// reloads and finds the banked coins kept; then turns the phone and looks at the run sideways.
//   node tools/web/browser-test.js http://127.0.0.1:PORT/ OUT_DIR   (tools/web/test.sh serves and runs it)
'use strict';
const path = require('path');
const fs = require('fs');
const { chromium } = require('playwright-core');

const base = process.argv[2];
const out = process.argv[3] || '.';
const page_url = base + 'fivefold.html?tutorial-step=Completed&seed=7';
const RUN = 0, JUMP = 1;  // the hero's states in the dump
let passed = 0, failed = 0;

function check(ok, what, detail) {
  if (ok) passed++; else failed++;
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${what}${detail ? ' (' + detail + ')' : ''}`);
  return ok;
}

async function dump(page) {
  return JSON.parse(await page.evaluate(() => Module.UTF8ToString(Module._fivefold_dump())));
}

async function waitFor(page, what, predicate, timeoutMs) {
  const end = Date.now() + timeoutMs;
  for (;;) {
    const d = await dump(page);
    if (predicate(d)) return d;
    if (Date.now() > end) throw new Error(`gave up waiting for ${what}: ${JSON.stringify(d)}`);
    await page.waitForTimeout(100);
  }
}

async function firstFrame(page) {
  const started = Date.now();
  await page.waitForFunction(() => window.Module && Module.fivefoldFirstFrameAt, null, { timeout: 90000 });
  return Date.now() - started;
}

// A point of the playing field away from the on-screen buttons: left of the middle of the canvas.
async function fieldPoint(page) {
  const box = await page.locator('#canvas').boundingBox();
  return { x: box.x + box.width * 0.3, y: box.y + box.height * 0.45 };
}

// Over a second of play the distance run does not grow.
async function standsStill(page) {
  const before = (await dump(page)).run.metterRun;
  await page.waitForTimeout(1200);
  const after = (await dump(page)).run.metterRun;
  if (after !== before) console.log(`     distance went from ${before} to ${after}`);
  return after === before;
}

// What the browser does when the tab goes to the background and comes back.
async function setHidden(page, hidden) {
  await page.evaluate((h) => {
    Object.defineProperty(document, 'visibilityState', { value: h ? 'hidden' : 'visible', configurable: true });
    Object.defineProperty(document, 'hidden', { value: h, configurable: true });
    document.dispatchEvent(new Event('visibilitychange'));
  }, hidden);
  await page.waitForTimeout(300);
}

async function run() {
  const browser = await chromium.launch({ executablePath: '/usr/bin/chromium', args: ['--no-sandbox'] });
  const context = await browser.newContext({
    viewport: { width: 412, height: 915 }, deviceScaleFactor: 2.625, isMobile: true, hasTouch: true });
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (e) => errors.push(e.message));
  page.on('console', (m) => { if (process.env.VERBOSE) console.log('page:', m.text()); });

  await page.goto(page_url);
  const ms = await firstFrame(page);
  check(true, 'first frame drawn', `${ms} ms after navigation`);
  await waitFor(page, 'the run to start', (x) => x.hero && x.run && x.run.metterRun > 1, 60000);

  // One tap while he runs on the ground: the hero jumps and rises.
  let d = await waitFor(page, 'the hero running', (x) => x.hero.state === RUN, 30000);
  const groundY = d.hero.position[1];
  const at = await fieldPoint(page);
  await page.touchscreen.tap(at.x, at.y);
  let top = groundY, states = new Set();
  for (let i = 0; i < 15; i++) {
    await page.waitForTimeout(60);
    d = await dump(page);
    top = Math.max(top, d.hero.position[1]);
    states.add(d.hero.state);
  }
  check(states.has(JUMP) && top > groundY + 0.5, 'a tap makes the hero jump',
        `feet from ${groundY.toFixed(2)} up to ${top.toFixed(2)}, states ${[...states]}`);
  check(await page.evaluate(() => Module.SDL2.audioContext.state) === 'running', 'the first tap unlocks the sound');

  // Keep jumping until coins are picked up, then let the run end so they are banked.
  const end = Date.now() + 90000;
  while ((d = await dump(page)).run.coinCount < 3 && !d.hero.health.isDeath && Date.now() < end) {
    await page.touchscreen.tap(at.x, at.y);
    await page.waitForTimeout(350);
  }
  check(d.run.coinCount > 0, 'coins picked up', `${d.run.coinCount} coins`);
  console.log(`     the run: ${JSON.stringify(d.run)}`);
  await page.screenshot({ path: path.join(out, 'web-412x915-run.png') });
  // Banked when the run ends (or restarts): the store's balance grows.
  d = await waitFor(page, 'the coins to be banked', (x) => x.stored.coin > 0, 120000);
  const banked = d.stored.coin;
  check(banked > 0, 'the coins are banked in the store', `coin = ${banked}`);
  await page.waitForFunction(() => Module.fivefoldSyncs > 0, null, { timeout: 10000 });

  // A reload starts the game afresh from what IndexedDB kept.
  await page.reload();
  await firstFrame(page);
  d = await waitFor(page, 'the store after the reload', (x) => x.stored !== undefined, 30000);
  check(d.stored.coin === banked, 'the banked coins are kept across a reload', `coin = ${d.stored.coin}`);
  await waitFor(page, 'the run after the reload', (x) => x.hero && x.run && x.run.metterRun > 3, 60000);
  await page.screenshot({ path: path.join(out, 'web-412x915-reloaded.png') });

  // The phone turned sideways: the canvas follows and the run goes on.
  await page.setViewportSize({ width: 915, height: 412 });
  await page.waitForTimeout(1500);
  const box = await page.locator('#canvas').boundingBox();
  check(box.width === 915 && box.height === 412, 'sideways the canvas fills the screen', `${box.width}x${box.height}`);
  d = await dump(page);
  check(!d.hero.health.isDeath || d.run.metterRun > 0, 'the run goes on after turning');
  await page.screenshot({ path: path.join(out, 'web-915x412-run.png') });

  // The back gesture is the game's Back key: in a run it opens the pause panel and the run stands still.
  check(!(await standsStill(page)), 'the run goes on before the back gesture');
  await page.goBack();
  check(await standsStill(page), 'the back gesture pauses the run');
  await page.screenshot({ path: path.join(out, 'web-915x412-back.png') });
  check(page.url().includes('fivefold.html'), 'and the page stays', page.url());

  // A hidden tab (another app, a locked phone) pauses the run and silences it.
  await page.reload();
  await firstFrame(page);
  await waitFor(page, 'a run', (x) => x.hero && x.run && x.run.metterRun > 3, 60000);
  await page.touchscreen.tap(at.x, at.y);
  check(!(await standsStill(page)), 'the run goes on before the page is hidden');
  await setHidden(page, true);
  check(await page.evaluate(() => Module.SDL2.audioContext.state) !== 'running', 'a hidden page is silent');
  await setHidden(page, false);
  check(await standsStill(page), 'coming back, the run waits on the pause panel');
  check(await page.evaluate(() => Module.SDL2.audioContext.state) === 'running', 'and the sound is back');

  // Offline: the service worker has the whole game.
  await page.evaluate(() => navigator.serviceWorker.ready);
  await context.setOffline(true);
  await page.reload();
  const offlineMs = await firstFrame(page);
  d = await waitFor(page, 'the run offline', (x) => x.hero && x.run && x.run.metterRun > 1, 60000);
  check(d.stored.coin === banked, 'offline the game starts from the cache with the coins kept', `${offlineMs} ms`);
  await context.setOffline(false);

  check(errors.length === 0, 'no page errors', errors.join('; '));
  await browser.close();
}

run().catch((e) => { failed++; console.log('FAIL ' + e.message); })
  .finally(() => {
    console.log(`${passed} passed, ${failed} failed`);
    process.exit(failed ? 1 : 0);
  });
