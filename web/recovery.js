// The editor's recovery directory ($XDG_STATE_HOME/vorlay in the module's file system) kept
// in the page's IndexedDB, so that work a reload or a closed tab cut short is offered again
// with the same panel a terminal's editor shows after its terminal went away. Every
// recovery file the editor writes goes into the database with the frame shown after the
// write (the editor writes at most about once a second), one it removes goes from it, and
// before the module starts the files of pages that have ended are put back. A page that
// is still open, in another tab, holds a Web Lock named after it, so its work is not
// offered anywhere else while it runs: the lock files of a terminal's editors, in a browser.
import { RECOVERY, makeDirectories, readAll } from './storage.js';

const SUFFIX = '.recovery';
const PAGE_LOCK = 'vorlay-page-';

// The pages that run now, by their names; all of them seem ended where there are no locks.
async function runningPages() {
  if (!navigator.locks) return new Set();
  const { held } = await navigator.locks.query();
  return new Set(held.map((lock) => lock.name).filter((name) => name.startsWith(PAGE_LOCK))
    .map((name) => name.slice(PAGE_LOCK.length)));
}

export class KeptRecovery {
  // database: the page's IndexedDB (a promise of it, or of null); dir: the recovery directory.
  constructor(database, dir) {
    this.database = database;
    this.dir = dir;
    this.page = crypto.randomUUID();
    this.left = [];
    this.seen = new Map();  // path -> the mtime last kept
    this.fs = null;
  }

  // Takes this page's lock and reads what ended pages left; resolves before the module starts.
  async load() {
    const locked = new Promise((resolve) => {
      if (!navigator.locks) resolve();
      else navigator.locks.request(PAGE_LOCK + this.page, () => { resolve(); return new Promise(() => {}); });
    });
    const [kept, running] = await Promise.all([readAll(await this.database, RECOVERY), runningPages(), locked]);
    this.left = kept.filter((file) => !running.has(file.page) && file.path.startsWith(`${this.dir}/`));
  }

  // Puts the files left by ended pages into the module's file system, before it starts.
  restore(fs) {
    this.fs = fs;
    makeDirectories(fs, this.dir);
    for (const file of this.left) {
      fs.writeFile(file.path, file.bytes);
      this.seen.set(file.path, this.mtime(file.path));
    }
  }

  mtime(path) {
    return this.fs.stat(path).mtime.getTime();
  }

  // The directory's recovery files as they are now: path -> mtime.
  files() {
    const now = new Map();
    if (!this.fs.analyzePath(this.dir).exists) return now;
    for (const name of this.fs.readdir(this.dir)) {
      const path = `${this.dir}/${name}`;
      if (name.endsWith(SUFFIX) && this.fs.isFile(this.fs.stat(path).mode)) now.set(path, this.mtime(path));
    }
    return now;
  }

  // Called with every frame: what the editor wrote or removed since goes into the database.
  sync() {
    if (!this.fs) return;
    const now = this.files();
    const written = [...now].filter(([path, mtime]) => this.seen.get(path) !== mtime)
      .map(([path]) => ({ path, bytes: this.fs.readFile(path), page: this.page, time: Date.now() }));
    const removed = [...this.seen.keys()].filter((path) => !now.has(path));
    this.seen = now;
    if (written.length > 0 || removed.length > 0) this.keep(written, removed);
  }

  async keep(written, removed) {
    const database = await this.database;
    if (!database) return;
    const store = database.transaction(RECOVERY, 'readwrite').objectStore(RECOVERY);
    for (const file of written) store.put(file);
    for (const path of removed) store.delete(path);
  }
}
