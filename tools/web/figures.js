// Figures of the browser build in Debian's headless Chromium: the time from navigation to the first frame
// (a returning player's load, files in the browser's cache), and frames per second and work per frame
// while the bot plays stage 1, at 1280x720 and one pixel per point.
//   node tools/web/figures.js http://127.0.0.1:PORT/     (tools/web/figures.sh serves and runs it, with sizes)
'use strict';
const { chromium } = require('playwright-core');

const base = process.argv[2];
const median = (xs) => xs.slice().sort((a, b) => a - b)[Math.floor(xs.length / 2)];

(async () => {
  const browser = await chromium.launch({ executablePath: '/usr/bin/chromium', args: ['--no-sandbox'] });
  const context = await browser.newContext({ viewport: { width: 1280, height: 720 }, deviceScaleFactor: 1 });
  const page = await context.newPage();
  const url = base + 'fivefold.html?tutorial-step=Completed&seed=7&hero=3&autoplay';
  const firsts = [];
  for (let i = 0; i < 6; i++) {
    await page.goto(url);
    await page.waitForFunction(() => window.Module && Module.fivefoldFirstFrameAt, null, { timeout: 90000 });
    if (i > 0) firsts.push(await page.evaluate(() => Module.fivefoldFirstFrameAt));  // from navigation start
  }
  // Into the run, then the kept window of frames is all play.
  await page.waitForFunction(() => JSON.parse(Module.UTF8ToString(Module._fivefold_dump())).run?.metterRun > 40,
                             null, { timeout: 120000 });
  await page.waitForTimeout(5000);
  const stats = JSON.parse(await page.evaluate(() => Module.UTF8ToString(Module._fivefold_frame_stats())));
  const run = JSON.parse(await page.evaluate(() => Module.UTF8ToString(Module._fivefold_dump()))).run;
  console.log(`first frame after navigation: median ${median(firsts).toFixed(0)} ms of ${firsts.length} loads ` +
              `(${firsts.map((x) => x.toFixed(0)).join(', ')})`);
  console.log(`stage 1 played by the bot at 1280x720 (${run.metterRun.toFixed(0)} m in): ${stats.fps.toFixed(1)} ` +
              `frames/s, work per frame median ${stats.workMedianMs.toFixed(2)} ms, p99 ${stats.workP99Ms.toFixed(2)} ms`);
  await page.screenshot({ path: process.argv[3] || 'web-1280x720-autoplay.png' });
  await browser.close();
})().catch((e) => { console.error(e); process.exit(1); });
