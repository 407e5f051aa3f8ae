// The Handory page on a phone (390x844, touch): the keys on the page are shown, large enough for
// a finger, and drive the program as a keyboard does, the device's own keyboard types into it,
// a physical keyboard still works beside them, and the screen and the keys share the phone's
// screen upright and sideways.
// Usage: node phone_test.js <site folder> <folder for screenshots>
'use strict';

const { check, screenText, waitForText, waitForGraphics, ink, waitForInk, highlighted, waitForBar, run,
        waitMs } = require('./harness');

const [site, screens] = process.argv.slice(2);
const phone = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true,
                hasTouch: true };
const keyNames = ['Escape', 'F1', 'KeyY', 'KeyN', 'ArrowUp', 'Backspace', 'Enter', 'ArrowLeft',
                  'ArrowDown', 'ArrowRight'];
const smallestKey = 44;  // CSS pixels each way, the least a finger hits reliably

const key = (code) => `#keys [data-code="${code}"]`;
const tap = (page, code) => page.tap(key(code));
const box = (page, selector) => page.locator(selector).boundingBox();

async function start(page) {
  await page.goto(page.siteUrl);
  await waitForText(page, 'Configuration file not found');
  await tap(page, 'Enter');
  await waitForText(page, '**  Handory  **');
}

async function keysShown(page) {
  check(await page.isVisible('#keys'), 'a touch screen shows the keys');
  let smallest = Infinity;
  for (const selector of keyNames.map(key).concat('#type-key')) {
    const b = await box(page, selector);
    smallest = Math.min(smallest, b.width, b.height);
  }
  check(smallest >= smallestKey, `every key is at least ${smallestKey} pixels each way (${Math.round(smallest)})`);
}

// Everything in view without scrolling, the screen as wide as the phone with the keys under it.
async function upright(page) {
  const screen = await box(page, '#screen');
  const keys = await box(page, '#keys');
  const fits = await page.evaluate(() => document.documentElement.scrollHeight <= innerHeight &&
                                         document.documentElement.scrollWidth <= innerWidth);
  check(screen.x === 0 && screen.width === 390, `upright, the screen takes the whole width (${screen.width})`);
  check(keys.y >= screen.y + screen.height && keys.y + keys.height <= 844, 'the keys sit under it');
  check(fits, 'nothing scrolls');
  await page.shoot('phone-menu');
}

async function barRow(page, bar) {
  return page.evaluate((a) => {
    for (let row = 5; row <= 12; row++) if (Module.hdyAttribute(34, row) === a) return row;
    return -1;
  }, bar);
}

async function textfileByTaps(page) {
  const bar = await highlighted(page, 'Letters');
  await tap(page, 'ArrowDown');
  await tap(page, 'ArrowDown');
  await waitForBar(page, 'Textfile', bar);
  check(true, 'Down, Down moves the bar to Textfile');
  await tap(page, 'Enter');
  await waitForGraphics(page, true);
  await waitForInk(page, 100);
  check(true, 'Enter opens Textfile, which spells its text');
  await page.shoot('phone-textfile');
  await tap(page, 'Escape');
  await waitForText(page, '**  Handory  **');
  check(await highlighted(page, 'Textfile') === bar, 'Esc leaves it for the menu');
}

// The keys leave the focus where it was: the physical keyboard's keys still reach the program.
async function physicalKeyboard(page) {
  const bar = await highlighted(page, 'Textfile');
  const focused = await page.evaluate(() => document.activeElement.id);
  check(focused === 'screen', `the keys took no focus (it is on "${focused}")`);
  await page.keyboard.press('ArrowUp');
  await waitForBar(page, 'Words', bar);
  check(true, 'a physical Up still moves the bar');
  await page.keyboard.press('ArrowUp');
  await waitForBar(page, 'Letters', bar);
}

// The bar's row once the program has taken every key sent: the same over 400 ms.
async function settledRow(page, bar) {
  let row = await barRow(page, bar);
  for (;;) {
    await page.waitForTimeout(400);
    const now = await barRow(page, bar);
    if (now === row) return row;
    row = now;
  }
}

// Held for most of a second, a key gives its word and then repeats, as a keyboard's does (one
// press would leave the bar on row 6).
async function heldKeyRepeats(page) {
  const bar = await highlighted(page, 'Letters');
  const down = await box(page, key('ArrowDown'));
  await page.mouse.move(down.x + down.width / 2, down.y + down.height / 2);
  await page.mouse.down();
  await page.waitForTimeout(900);
  await page.mouse.up();
  const row = await settledRow(page, bar);
  check(row >= 7 && row <= 11, `held Down moves the bar on and on (to row ${row}, from 5)`);
  await page.waitForTimeout(500);
  check(await barRow(page, bar) === row, 'and stops when let go');
  for (let r = row; r > 5; r--) await tap(page, 'ArrowUp');
  await waitForBar(page, 'Letters', bar);
}

async function wordsByDeviceKeyboard(page) {
  await page.tap('#type-key');
  check(await page.evaluate(() => document.activeElement.id === 'typing'),
        'the letter key brings up the device keyboard (its text field has the focus)');
  await page.keyboard.insertText('w');
  await waitForGraphics(page, true);
  check(true, 'a letter typed on it chooses Words');
  const before = await ink(page);
  await page.keyboard.insertText('hi');
  await tap(page, 'Enter');
  await waitForInk(page, before + 100);
  await page.shoot('phone-words');
  // The prompts alone again; the cleared screen between the two signs has less ink still.
  await page.waitForFunction((n) => window.testInk() === n, before, { timeout: waitMs });
  check(true, 'Words spells the word typed on it and asks again');
  check(await page.evaluate(() => document.activeElement.id === 'typing'),
        'the keys on the page leave the device keyboard up');
  await tap(page, 'Escape');
  await waitForText(page, '**  Handory  **');
  await page.tap('#type-key');
  check(await page.evaluate(() => document.activeElement.id !== 'typing'),
        'the letter key again puts the device keyboard away');
}

// A device keyboard that predicts may change a word while it is composed: the program gets
// Backspace for what was taken back. Setup's file name editor shows what it got.
async function composedWordInSetup(page) {
  await page.tap('#type-key');
  await page.keyboard.insertText('s');
  await waitForText(page, 'S E T U P');
  for (let i = 0; i < 7; i++) await tap(page, 'ArrowDown');
  await tap(page, 'Enter');
  await waitForText(page, 'Enter name of');
  const ime = await page.context().newCDPSession(page);
  for (const text of ['m', 'mi', 'mim', 'mime', 'mine'])
    await ime.send('Input.imeSetComposition', { text, selectionStart: text.length, selectionEnd: text.length });
  await ime.send('Input.insertText', { text: 'MINE' });
  await page.keyboard.insertText('.TXT');
  await page.waitForFunction(() => Module.hdyScreenText()[5].slice(59, 72).trim() === 'MINE.TXT', null,
                             { timeout: waitMs }).catch(() => {});
  const typed = (await screenText(page))[5].slice(59, 72).trim();
  check(typed === 'MINE.TXT', `a word changed while composed arrives as it ends ("${typed}")`);
  await page.shoot('phone-setup');
  await tap(page, 'Escape');
  await tap(page, 'Escape');
  await waitForText(page, 'Save new configuration file (Y/N)?');
  await tap(page, 'KeyN');
  await waitForText(page, '**  Handory  **');
  await page.tap('#type-key');
}

// Sideways the keys go beside the screen, which leaves it larger than under it.
async function sideways(page) {
  await page.setViewportSize({ width: 844, height: 390 });
  await page.waitForFunction(() => document.getElementById('stage').className === 'keys-beside',
                             null, { timeout: waitMs });
  const screen = await box(page, '#screen');
  const keys = await box(page, '#keys');
  const toolbar = await box(page, '#toolbar');
  check(keys.x >= screen.x + screen.width, 'sideways, the keys sit beside the screen');
  check(screen.y >= 0 && screen.y + screen.height <= toolbar.y,
        `the whole screen is in view (${Math.round(screen.width)}x${Math.round(screen.height)})`);
  await page.shoot('phone-sideways');
  await page.setViewportSize(phone.viewport);
}

async function toolbarToggle(page) {
  await page.tap('#keys-toggle');
  check(!(await page.isVisible('#keys')), 'the toolbar puts the keys away');
  const screen = await box(page, '#screen');
  check(screen.width === 390, 'and the screen keeps the whole width');
  await page.tap('#keys-toggle');
  check(await page.isVisible('#keys'), 'and brings them back');
}

run(site, screens, phone,
    [start, keysShown, upright, textfileByTaps, physicalKeyboard, heldKeyRepeats,
     wordsByDeviceKeyboard, composedWordInSetup, sideways, toolbarToggle]);
