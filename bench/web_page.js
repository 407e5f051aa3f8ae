// Prints the web page's figures; no pass or fail. Usage: node web_page.js <site folder>
//   offline: the bytes the first visit keeps for use offline, and the time from an offline
//            reload to the first program screen (median, fastest and slowest of RUNS)
//   phone: the sizes of the keys on the page at 390x844
//   idle: the main thread's busy time over IDLE_SECONDS (default 10) waiting for a key, on a
//         notice whose cursor blinks and on the main menu (no cursor)
'use strict';

const fs = require('fs');
const os = require('os');
const path = require('path');
const { serve, launch, waitMs, press } = require('../tests/web/harness');

const [site] = process.argv.slice(2);
const runs = Number(process.env.HANDORY_BENCH_RUNS || 15);
const firstScreen = 'Configuration file not found';
const idleSeconds = Number(process.env.IDLE_SECONDS || 10);

async function shown(page) {
  await page.waitForFunction((t) => window.Module && Module.hdyScreenText &&
                                    Module.hdyScreenText().join('\n').includes(t),
                             firstScreen, { timeout: waitMs });
}

async function cachedBytes(page) {
  return page.evaluate(async () => {
    const cache = await caches.open((await caches.keys())[0]);
    let bytes = 0;
    for (const request of await cache.keys()) bytes += (await (await cache.match(request)).blob()).size;
    return bytes;
  });
}

async function offline(context, url) {
  const page = await context.newPage();
  await page.goto(url);
  await shown(page);
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null, null, { timeout: waitMs });
  console.log(`offline: the first visit keeps ${await cachedBytes(page)} bytes`);
  await context.setOffline(true);
  const times = [];
  for (let i = 0; i < runs; i++) {
    const started = Date.now();
    await page.reload();
    await shown(page);
    times.push(Date.now() - started);
  }
  times.sort((a, b) => a - b);
  console.log(`offline: reload to the first program screen ${times[(runs - 1) >> 1]} ms ` +
              `(median of ${runs}; ${times[0]} to ${times[runs - 1]} ms)`);
}

async function phoneKeys(context, url) {
  const page = await context.newPage();
  await page.goto(url);
  await shown(page);
  const sizes = await page.$$eval('#keys button', (buttons) => buttons.map((b) => {
    const r = b.getBoundingClientRect();
    return `${b.textContent} ${Math.round(r.width)}x${Math.round(r.height)}`;
  }));
  console.log(`phone: keys at 390x844 in CSS pixels: ${sizes.join(', ')}`);
}

// The renderer's main thread, where the program and the page's drawing run.
async function busyOver(page, seconds) {
  const session = await page.context().newCDPSession(page);
  await session.send('Performance.enable');
  const busy = async () => (await session.send('Performance.getMetrics')).metrics
      .find((m) => m.name === 'TaskDuration').value;
  const before = await busy();
  const started = Date.now();
  await page.waitForTimeout(seconds * 1000);
  return (await busy() - before) / ((Date.now() - started) / 1000);
}

async function idle(context, url) {
  const page = await context.newPage();
  await page.goto(url);
  await shown(page);
  await page.waitForTimeout(3000);  // the page's own start (its files kept for offline) is over
  const notice = await busyOver(page, idleSeconds);
  await press(page, 'Space');
  await page.waitForFunction(() => Module.hdyScreenText().join('\n').includes('**  Handory  **'),
                             null, { timeout: waitMs });
  await page.waitForTimeout(1000);
  const menu = await busyOver(page, idleSeconds);
  const percent = (share) => `${(share * 100).toFixed(2)} %`;
  console.log(`idle: main thread busy over ${idleSeconds} s, on a notice with a blinking cursor ` +
              `${percent(notice)}, on the main menu ${percent(menu)}`);
}

async function measure(step, options, url) {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'handory-bench-'));
  const context = await launch(profile, options);
  try {
    await step(context, url);
  } finally {
    await context.close();
    fs.rmSync(profile, { recursive: true, force: true });
  }
}

async function main() {
  const server = await serve(site);
  const url = `http://127.0.0.1:${server.address().port}/`;
  try {
    await measure(idle, { viewport: { width: 1024, height: 800 } }, url);
    await measure(offline, {}, url);
    await measure(phoneKeys, { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3,
                               isMobile: true, hasTouch: true }, url);
  } finally {
    server.stop();
  }
}

main();
