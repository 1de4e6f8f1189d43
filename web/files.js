// The working files: the in-memory file system's working directory, as the editor sees it.
// Files come in from the user's disk (Open); every store the editor makes goes back out,
// through the File System Access API where the browser has it, else as a download; and the
// last files are kept in IndexedDB, so that a reload or a closed tab loses none of them.
import { FILES as STORE, makeParents, readAll, request } from './storage.js';

const KEPT_FILES = 32;

function baseName(path) {
  return path.slice(path.lastIndexOf('/') + 1);
}

function download(name, bytes) {
  const link = document.createElement('a');
  link.href = URL.createObjectURL(new Blob([bytes], { type: 'application/octet-stream' }));
  link.download = name;
  document.body.append(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(link.href), 60_000);
}

export class WorkingFiles {
  // fs: the module's FS; database: the page's IndexedDB (a promise); say(text): tells the user.
  constructor(fs, dir, database, say) {
    this.fs = fs;
    this.dir = dir;
    this.say = say;
    this.seen = new Map();     // path -> the mtime last seen, so a store shows as a change
    this.handles = new Map();  // path -> the FileSystemFileHandle it is written back through
    this.database = database;
  }

  // Puts the files kept from an earlier visit back; resolves when they are in place.
  async restore() {
    for (const file of await readAll(await this.database, STORE)) {
      makeParents(this.fs, file.path);
      this.fs.writeFile(file.path, file.bytes);
      if (file.handle) this.handles.set(file.path, file.handle);
      this.note(file.path);
    }
  }

  names() {
    return [...this.walk(this.dir)].map((path) => path.slice(this.dir.length + 1)).sort();
  }

  * walk(dir) {
    for (const name of this.fs.readdir(dir)) {
      if (name === '.' || name === '..') continue;
      const path = `${dir}/${name}`;
      const mode = this.fs.stat(path).mode;
      if (this.fs.isDir(mode)) yield* this.walk(path);
      else if (this.fs.isFile(mode)) yield path;
    }
  }

  note(path) {
    this.seen.set(path, this.fs.stat(path).mtime.getTime());
  }

  // Called whenever the editor waits for a key: a file whose time changed was stored.
  // Gives the paths that went out.
  sync() {
    const stored = [];
    for (const path of this.walk(this.dir)) {
      const mtime = this.fs.stat(path).mtime.getTime();
      if (this.seen.get(path) === mtime) continue;
      this.seen.set(path, mtime);
      stored.push(path);
      this.writeBack(path, this.fs.readFile(path));
    }
    return stored;
  }

  async writeBack(path, bytes) {
    const name = baseName(path);
    this.keep(path, bytes);
    try {
      let handle = this.handles.get(path);
      if (!handle && window.showSaveFilePicker) {
        handle = await window.showSaveFilePicker({ suggestedName: name });
        this.handles.set(path, handle);
        this.keep(path, bytes);
      }
      if (handle) {
        const writable = await handle.createWritable();
        await writable.write(bytes);
        await writable.close();
        this.say(`${name} written to ${handle.name}`);
      } else {
        download(name, bytes);
        this.say(`${name} downloaded`);
      }
    } catch (error) {
      this.say(`${name} is kept in this browser but was not written to the disk: ${error.message}`);
    }
  }

  // A file opened from the disk: `handle` when it is to be written back where it came from.
  add(path, bytes, handle) {
    this.fs.writeFile(path, bytes);
    this.note(path);
    if (handle) this.handles.set(path, handle);
    else this.handles.delete(path);
    this.keep(path, bytes);
  }

  async keep(path, bytes) {
    const database = await this.database;
    if (!database) return;
    const transaction = database.transaction(STORE, 'readwrite');
    const store = transaction.objectStore(STORE);
    store.put({ path, bytes, handle: this.handles.get(path), time: Date.now() });
    const kept = await request(store.getAll());
    kept.sort((a, b) => b.time - a.time).slice(KEPT_FILES).forEach((old) => store.delete(old.path));
  }
}
