// node wasi-host.mjs MODULE.wasm
//
// Runs the module built on the project's runtime under a WASI host of its
// own, whose fd_write and fd_close answer as node's never do: short writes,
// a write that takes nothing, an interrupted write, a write that fails, a
// host that reports more bytes than it was asked to take, and a failing
// close. Passes when the module ends each with the right bytes and status,
// through proc_exit, without a trap and without spinning.
import { readFile } from 'node:fs/promises';

const expected = Buffer.from('0 1 2 3 4 5 6 7 8 9 10 11 12 ');

// WASI's error numbers.
const success = 0;
const interrupted = 27;
const ioError = 29;

// Each case's host: write(call, asked) answers the call'th fd_write of
// standard output (from 0), asked bytes long, with the error it returns,
// how many of the bytes it takes, and how many it reports taken. A module
// that calls more often than this has stopped making progress.
const mostCalls = 1000;
const cases = {
    whole: { write: (call, asked) => ({ take: asked }), status: 0 },
    short_writes: { write: (call, asked) => ({ take: Math.min(asked, 4) }), status: 0 },
    byte_by_byte: { write: () => ({ take: 1 }), status: 0 },
    interrupted: { write: (call, asked) => (call < 2 ? { error: interrupted } : { take: asked }), status: 0 },
    interrupted_after_short: {
        write: (call, asked) => [{ take: 5 }, { error: interrupted }][call] ?? { take: asked },
        status: 0,
    },
    takes_nothing: { write: () => ({ take: 0 }), status: 1 },
    takes_nothing_after_short: { write: (call) => ({ take: call === 0 ? 3 : 0 }), status: 1 },
    fails: { write: (call) => (call === 0 ? { take: 6 } : { error: ioError }), status: 1 },
    // A faulty host: the count is its word, but the module must not believe
    // more than it asked for. Either it takes the output as written or it
    // gives up; it must never ask again from beyond its bytes.
    reports_more: { write: (call, asked) => ({ take: asked, report: asked + 5 }), status: [0, 1] },
    close_fails: { write: (call, asked) => ({ take: asked }), close: ioError, status: 1 },
    close_interrupted: { write: (call, asked) => ({ take: asked }), close: interrupted, status: 0 },
};

class Exit {
    constructor(status) {
        this.status = status;
    }
}

async function run(compiled, host) {
    let memory;
    let calls = 0;
    const taken = [];
    const fault = (message) => {
        throw new Error(message);
    };
    const imports = {
        wasi_snapshot_preview1: {
            fd_write(fd, buffers, count, writtenAt) {
                if (fd !== 1)
                    fault(`writes to descriptor ${fd}`);
                const view = new DataView(memory.buffer);
                let asked = 0;
                const bytes = [];
                for (let i = 0; i < count; ++i) {
                    const at = view.getUint32(buffers + 8 * i, true);
                    const size = view.getUint32(buffers + 8 * i + 4, true);
                    if (at + size > memory.buffer.byteLength)
                        fault(`asks to write ${size} bytes from ${at}, beyond its memory`);
                    bytes.push(Buffer.from(memory.buffer, at, size));
                    asked += size;
                }
                if (calls++ >= mostCalls)
                    fault(`still writing after ${mostCalls} calls`);
                const { error = success, take = 0, report = take } = host.write(calls - 1, asked);
                if (error !== success)
                    return error;
                taken.push(Buffer.concat(bytes).subarray(0, take));
                view.setUint32(writtenAt, report, true);
                return success;
            },
            fd_close(fd) {
                if (fd !== 1)
                    fault(`closes descriptor ${fd}`);
                return host.close ?? success;
            },
            proc_exit(status) {
                throw new Exit(status);
            },
        },
    };
    const instance = await WebAssembly.instantiate(compiled, imports);
    memory = instance.exports.memory;
    try {
        instance.exports._start();
    } catch (thrown) {
        if (thrown instanceof Exit)
            return { output: Buffer.concat(taken), status: thrown.status };
        return { problem: thrown instanceof WebAssembly.RuntimeError ? `trapped: ${thrown.message}` : thrown.message };
    }
    return { problem: 'returned from _start rather than calling proc_exit' };
}

const module = process.argv[2];
const compiled = await WebAssembly.compile(await readFile(module));
let failed = 0;
for (const [name, host] of Object.entries(cases)) {
    const { problem, output, status } = await run(compiled, host);
    const statuses = [host.status].flat();
    // With status 0 every byte must have arrived, once and in order; with
    // status 1 what arrived must still be a start of the output.
    let wrong = problem;
    if (!wrong && !statuses.includes(status))
        wrong = `status ${status}, not ${statuses.join(' or ')}`;
    else if (!wrong && !(status === 0 ? output.equals(expected) : expected.subarray(0, output.length).equals(output)))
        wrong = `wrote ${JSON.stringify(output.toString('latin1'))}`;
    if (wrong) {
        console.error(`${name}: ${module} ${wrong}`);
        ++failed;
    }
}
process.exit(failed > 0 ? 1 : 0);
