// The Handory page in headless Chromium, driven as a learner would: the title screen, the menu
// moved by keyboard, Help, Letters, Quiz, Words, the Dictionary, a text file of one's own,
// Setup saved, Exit, and a fresh start that finds the configuration kept.
// Usage: node page_test.js <site folder> <folder for screenshots>
'use strict';

const { check, screenText, screenState, waitForText, waitForGraphics, ink, waitForInk, press,
        highlighted, waitForBar, chooseVgaInSetup, leaveSetup, run, waitMs } = require('./harness');

const [site, screens] = process.argv.slice(2);

async function titleScreen(page) {
  const started = Date.now();
  await page.goto(page.siteUrl);
  await waitForText(page, 'Configuration file not found');
  console.log(`info first screen ${Date.now() - started} ms after the page was asked for`);
  await page.waitForTimeout(3000);  // the page's own start (its files kept for offline) is over
  check(await idleFigures(page, 'on a screen with a blinking cursor') === 0,
        'a blinking cursor does not wake the program');
  check(await blinks(page), 'the page blinks it on the screen by itself');
  await press(page, 'Space');
  await waitForText(page, '**  Handory  **');
  const rows = await screenText(page);
  check(rows[5].includes('Letters') && rows[12].includes('Exit'), 'the title screen shows the menu');
  await page.shoot('title');
}

// The canvas shows more than one picture over a second and a bit.
async function blinks(page) {
  const inks = new Set();
  for (let i = 0; i < 8; i++) {
    inks.add(await ink(page));
    await page.waitForTimeout(150);
  }
  return inks.size > 1;
}

async function menuMoves(page) {
  const bar = await highlighted(page, 'Letters');
  const plain = await highlighted(page, 'Words');
  check(bar !== plain, 'the bar starts on Letters');
  await press(page, 'ArrowDown');
  await waitForBar(page, 'Words', bar);
  check(await highlighted(page, 'Letters') === plain, 'Down moves the bar to Words');
  await press(page, 'ArrowUp');
  await waitForBar(page, 'Letters', bar);
  check(true, 'Up moves it back');
}

// Without a touch screen the keys on the page wait to be asked for, from the toolbar; a mouse
// presses them, and the keyboard goes on working.
async function keysOnDemand(page) {
  check(!(await page.isVisible('#keys')), 'the keys on the page are hidden at first');
  await page.click('#keys-toggle');
  check(await page.isVisible('#keys'), 'the toolbar shows them');
  const bar = await highlighted(page, 'Letters');
  await page.click('#keys [data-code="ArrowDown"]');
  await waitForBar(page, 'Words', bar);
  check(true, 'a click on Down moves the bar');
  await press(page, 'ArrowUp');
  await waitForBar(page, 'Letters', bar);
  check(true, 'and the keyboard still moves it back');
  await page.click('#keys-toggle');
  check(!(await page.isVisible('#keys')), 'the toolbar hides them again');
}

async function help(page) {
  await press(page, 'F1');
  await waitForText(page, 'Press a key, see the sign for that letter.');
  await press(page, 'Space');
  await waitForText(page, 'View help file. (You are here).');
  await press(page, 'Space');
  await waitForText(page, '**  Handory  **');
  const prevented = await page.evaluate(() => window.testPrevented);
  check(['F1', 'ArrowDown', 'ArrowUp', 'Space'].every((code) => prevented[code]),
        'F1, the arrows and Space are kept from the browser');
}

async function letters(page) {
  await press(page, 'Enter');
  await waitForGraphics(page, true);
  const before = await ink(page);
  await press(page, 'b');
  await waitForInk(page, before + 100);
  check(true, `Letters draws the sign for B (${await ink(page) - before} more pixels)`);
  await page.shoot('letters');
  await press(page, 'Escape');
  await waitForText(page, '**  Handory  **');
}

async function quiz(page) {
  await press(page, 'q');
  await waitForGraphics(page, true);
  for (let tries = 0; tries < 10 && (await screenState(page)).bells === 0; tries++) {
    await press(page, 'a');
    await page.waitForTimeout(200);
  }
  check((await screenState(page)).bells > 0, 'a wrong answer in Quiz rings the bell');
  await press(page, 'Escape');
  await waitForText(page, '**  Handory  **');
}

async function words(page) {
  await press(page, 'w');
  await waitForGraphics(page, true);
  const before = await ink(page);
  await page.keyboard.type('hi');
  await press(page, 'Enter');
  await waitForInk(page, before + 100);
  // The prompts alone again; the cleared screen between the two signs has less ink still.
  await page.waitForFunction((n) => window.testInk() === n, before, { timeout: waitMs });
  check(true, 'Words spells what was typed and asks again');
  await press(page, 'Escape');
  await waitForText(page, '**  Handory  **');
}

async function dictionary(page) {
  await press(page, 'd');
  await waitForText(page, 'Handory Sign Dictionary');
  await press(page, 'Enter');
  await waitForGraphics(page, true);
  await waitForInk(page, 1);
  check(true, 'the Dictionary opens the page of its first word');
  await press(page, 'Escape');
  await waitForText(page, 'Handory Sign Dictionary');
  await press(page, 'Escape');
  await waitForText(page, '**  Handory  **');
}

async function ownTextFile(page) {
  await page.setInputFiles('#text-file', { name: 'mine.txt', mimeType: 'text/plain',
                                           buffer: Buffer.from('ABCDEFGHIJKLMNOPQRSTUVWXYZ\r\n') });
  await page.waitForFunction(() => document.getElementById('file-status').textContent !== '',
                             null, { timeout: waitMs });
  const status = await page.textContent('#file-status');
  check(status.includes('ready as HDY.TXT'), `the picked file is written as HDY.TXT ("${status}")`);
  await page.focus('#screen');
  await press(page, 't');
  await waitForGraphics(page, true);
  await waitForInk(page, 100);
  check(true, 'Textfile spells it');
  await press(page, 'Escape');
  await waitForText(page, '**  Handory  **');
}

async function setupToVga(page) {
  await chooseVgaInSetup(page);
  await page.shoot('setup');
  await leaveSetup(page, 'y');
  const kept = await page.evaluate(() => (localStorage.getItem('handory/HDY.CFG') || '').length);
  check(kept === 41, `Setup's answer Y keeps the 41-byte HDY.CFG in the browser (${kept} bytes)`);
}

async function exitAndStartAgain(page) {
  await press(page, 'e');
  await page.waitForSelector('#ended:not([hidden])', { timeout: waitMs });
  check((await page.textContent('#ended h1')) === 'Handory has ended', 'Exit shows "Handory has ended"');
  check((await screenState(page)).status === 0, 'with status 0');
  await page.shoot('ended');
  await page.click('#start-again');
  await waitForText(page, '**  Handory  **');
  check(!(await screenText(page)).join('\n').includes('Configuration file not found'),
        'starting again finds the configuration kept');
}

async function keptConfigurationInForce(page) {
  await press(page, 's');
  await waitForText(page, 'S E T U P');
  check((await screenText(page))[15].includes('VGA'), 'Setup shows the adapter saved before');
  await leaveSetup(page, 'n');
  await press(page, 'l');
  await waitForGraphics(page, true);
  const state = await screenState(page);
  check(state.width === 640 && state.height === 480, `Letters now runs in VGA's 640x480 (${state.width}x${state.height})`);
  const before = await ink(page);
  await press(page, 'a');
  await waitForInk(page, before + 100);
  await page.shoot('letters-vga');
  await press(page, 'Escape');
  await waitForText(page, '**  Handory  **');
}

// Alt+Enter and the toolbar's button toggle full screen, as Alt+Enter does in the window; the
// program never sees Alt+Enter.
async function fullScreen(page) {
  const before = await screenText(page);
  await page.keyboard.press('Alt+Enter');
  // The button changes on the browser's fullscreenchange, which can come a frame after
  // fullscreenElement is set: wait for both.
  const entered = await page.waitForFunction(() => document.fullscreenElement !== null &&
      document.getElementById('full-screen').getAttribute('aria-pressed') === 'true',
      null, { timeout: 5000 }).then(() => true, () => false);
  check(entered, 'Alt+Enter enters full screen, and the button says so');
  await page.click('#full-screen');
  await page.waitForFunction(() => document.fullscreenElement === null, null, { timeout: 5000 });
  check(true, 'the toolbar button leaves full screen');
  check(JSON.stringify(await screenText(page)) === JSON.stringify(before),
        'the screen is as it was: Alt+Enter did not reach the program');
}

// Waiting for a key, the program sleeps in the browser: a program that polled would be woken
// hundreds of times a second. Returns the wake-ups counted in 2 s.
async function idleFigures(page, what) {
  const session = await page.context().newCDPSession(page);
  await session.send('Performance.enable');
  const busy = async () => (await session.send('Performance.getMetrics')).metrics
      .find((m) => m.name === 'TaskDuration').value;
  const sleepsBefore = (await screenState(page)).sleeps;
  const busyBefore = await busy();
  const started = Date.now();
  await page.waitForTimeout(2000);
  const seconds = (Date.now() - started) / 1000;
  const cpu = (await busy() - busyBefore) / seconds;
  const wakes = (await screenState(page)).sleeps - sleepsBefore;
  console.log(`info waiting ${what}: ${wakes} wake-ups, main thread busy ${(cpu * 100).toFixed(2)}%`);
  return wakes;
}

async function idle(page) {
  check(await idleFigures(page, 'on the menu') < 20, 'waiting for a key does not poll');
}

run(site, screens, { viewport: { width: 1024, height: 800 } },
    [titleScreen, menuMoves, keysOnDemand, fullScreen, help, letters, quiz, words, dictionary, ownTextFile, setupToVga, idle,
     exitAndStartAgain, keptConfigurationInForce]);
