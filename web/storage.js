// The page's IndexedDB: the working files (files.js) and the recovery directory
// (recovery.js), each in an object store of its own, keyed by path.

const DATABASE = 'vorlay';
export const FILES = 'files';
export const RECOVERY = 'recovery';

export function request(idbRequest) {
  return new Promise((resolve, reject) => {
    idbRequest.onsuccess = () => resolve(idbRequest.result);
    idbRequest.onerror = () => reject(idbRequest.error);
  });
}

// The database, or null where the browser keeps none (a private window may refuse it).
export function openDatabase() {
  const opening = indexedDB.open(DATABASE, 2);
  opening.onupgradeneeded = () => {
    for (const store of [FILES, RECOVERY]) {
      if (!opening.result.objectStoreNames.contains(store)) opening.result.createObjectStore(store, { keyPath: 'path' });
    }
  };
  return request(opening).catch(() => null);
}

// Every record of a store; none when there is no database.
export async function readAll(database, store) {
  if (!database) return [];
  return request(database.transaction(store).objectStore(store).getAll()).catch(() => []);
}

// A directory of the module's file system and its parents, made where missing.
export function makeDirectories(fs, dir) {
  const parts = dir.split('/').filter(Boolean);
  for (let i = 1; i <= parts.length; i += 1) {
    const path = `/${parts.slice(0, i).join('/')}`;
    if (!fs.analyzePath(path).exists) fs.mkdir(path);
  }
}

// The directories a file goes into.
export function makeParents(fs, path) {
  makeDirectories(fs, path.slice(0, path.lastIndexOf('/')));
}
