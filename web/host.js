// The host of count.wasm, a WASI (preview 1) command: the three calls it
// imports, then what it wrote and its exit status, shown on the page. No
// call answers "interrupted", which the module would try again at once, for
// ever, on the page's one thread: each write takes a byte or ends the output.
//
// A test hook: ?take=N takes at most N bytes of each write, ?room=N takes N
// bytes in all and then answers "no space".
const query = new URLSearchParams(location.search);
const take = Number(query.get('take') ?? Infinity);
let room = Number(query.get('room') ?? Infinity);
const success = 0, badDescriptor = 8, noSpace = 51;  // WASI's error numbers
const output = document.getElementById('output');
const status = document.getElementById('status');
const decoder = new TextDecoder();
// What proc_exit throws, to end the run; a command that returns from
// _start has succeeded.
const exit = { code: 0 };
let memory;

const wasi_snapshot_preview1 = {
    // The buffers in order, as far as take and room allow; what it reports
    // taken is what it showed, never more than the buffers hold.
    fd_write(fd, buffers, count, writtenAt) {
        if (fd !== 1) return badDescriptor;
        if (room === 0) return noSpace;
        const view = new DataView(memory.buffer);
        let took = 0;
        for (let i = 0; i < count && took < Math.min(take, room); ++i) {
            const at = view.getUint32(buffers + 8 * i, true);
            const size = Math.min(view.getUint32(buffers + 8 * i + 4, true), take - took, room - took);
            output.append(decoder.decode(new Uint8Array(memory.buffer, at, size), { stream: true }));
            took += size;
        }
        room -= took;
        view.setUint32(writtenAt, took, true);
        return success;
    },
    fd_close: (fd) => (fd === 1 ? success : badDescriptor),
    proc_exit(code) {
        exit.code = code;
        throw exit;
    },
};

try {
    const response = await fetch('count.wasm');
    if (!response.ok) throw new Error(`${response.status} ${response.statusText}`);
    // Compiled at once, as a module of 2 KB can be: the run then follows the
    // fetch in the same task, which headless Chromium's --dump-dom waits for.
    const module = new WebAssembly.Module(await response.arrayBuffer());
    const instance = new WebAssembly.Instance(module, { wasi_snapshot_preview1 });
    memory = instance.exports.memory;
    try {
        instance.exports._start();
    } catch (thrown) {
        if (thrown !== exit) throw thrown;
    }
    output.append(decoder.decode());
    status.textContent = `Exit status: ${exit.code}`;
} catch (error) {
    status.textContent = `count.wasm did not run: ${error.message}`;
}
