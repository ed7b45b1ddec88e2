// What the two ways of opening the page share: the bytes it must show, a
// server of its folder on 127.0.0.1 (the page's fetch of its module does
// not work from file://), and Chromium's options.
import { readFile } from 'node:fs/promises';
import { createServer } from 'node:http';
import { extname, join } from 'node:path';

export const expected = '0 1 2 3 4 5 6 7 8 9 10 11 12 ';

// Chromium refuses to start as root with its sandbox on, and --no-sandbox
// turns off its protection: each driver asks for it as root alone.
export const asRoot = process.getuid?.() === 0;

// Nothing fetched or looked up but the page: no host name resolves, and
// none of the browser's own services starts.
export const quiet = [
    '--host-resolver-rules=MAP * ~NOTFOUND, EXCLUDE 127.0.0.1',
    '--disable-background-networking',
    '--disable-component-update',
    '--disable-sync',
    '--disable-quic',
    '--no-first-run',
    '--disable-gpu',
];

const types = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm' };

// serve(FOLDER): its files, not its subfolders, / as index.html; resolves
// to the page's address and a function that stops the server.
export async function serve(folder) {
    const server = createServer(async (request, response) => {
        const name = new URL(request.url, 'http://127.0.0.1').pathname.slice(1) || 'index.html';
        try {
            if (name.includes('/') || !(extname(name) in types))
                throw new Error('not a file of the page');
            const body = await readFile(join(folder, name));
            response.writeHead(200, { 'content-type': types[extname(name)] }).end(body);
        } catch {
            response.writeHead(404).end();
        }
    });
    await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
    const stop = () => {
        server.closeAllConnections();
        server.close();
    };
    return { url: `http://127.0.0.1:${server.address().port}/`, stop };
}
