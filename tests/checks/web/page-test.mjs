// node page-test.mjs CHROMIUM FOLDER CASE
//
// Opens the page of FOLDER (index.html, host.js and count.wasm) in CHROMIUM,
// headless, driven by playwright-core, with the query of CASE for the
// page's test hook, and passes when the page shows exactly the bytes its
// host took, in order, and the exit status, having asked for nothing but
// its own files and thrown nothing.
import { chromium } from 'playwright-core';
import { asRoot, expected, quiet, serve } from './browser.mjs';

const cases = {
    output: { query: '', output: expected, status: 0 },
    short_writes: { query: '?take=4', output: expected, status: 0 },
    byte_by_byte: { query: '?take=1', output: expected, status: 0 },
    takes_nothing: { query: '?take=0', output: '', status: 1 },
    no_room: { query: '?room=0', output: '', status: 1 },
    room_for_12: { query: '?room=12&take=5', output: expected.slice(0, 12), status: 1 },
};

const [executablePath, folder, name] = process.argv.slice(2);
const test = cases[name];
if (!test) {
    console.error(`usage: node page-test.mjs CHROMIUM FOLDER CASE, CASE one of ${Object.keys(cases).join(', ')}`);
    process.exit(2);
}
const { url, stop } = await serve(folder);
const problems = [];
// Without the sandbox, which playwright-core leaves off unless asked: root
// needs it off, and an ordinary user keeps it.
const browser = await chromium.launch({ executablePath, args: quiet, chromiumSandbox: !asRoot, timeout: 30000 });
try {
    const page = await browser.newPage();
    page.on('request', (request) => {
        if (!request.url().startsWith(url))
            problems.push(`asked for ${request.url()}`);
    });
    page.on('pageerror', (error) => problems.push(`threw ${error.message}`));
    await page.goto(url + test.query);
    // The status says "Running" until the module has ended; a page that
    // hangs its tab never gets there.
    const ended = await page.waitForFunction(() => !document.getElementById('status').textContent.startsWith('Running'),
        null, { timeout: 10000 }).then(() => true, () => false);
    if (ended) {
        const output = await page.textContent('#output');
        const status = await page.textContent('#status');
        if (status !== `Exit status: ${test.status}`)
            problems.push(`says "${status}", not "Exit status: ${test.status}"`);
        if (output !== test.output)
            problems.push(`shows ${JSON.stringify(output)}, not ${JSON.stringify(test.output)}`);
    } else {
        problems.push('still runs the module after 10 s');
    }
} finally {
    await browser.close();
    stop();
}
for (const problem of problems)
    console.error(`${name}: the page of ${folder} ${problem}`);
process.exit(problems.length > 0 ? 1 : 0);
