// The page's offline copy: every file of the page is kept on the first visit
// and served from there, the network asked only for what is not kept. A new
// build is a new cache, filled past the browser's HTTP cache (which may deem
// the old files fresh for days) and checked against the build's digests, so
// that it never holds the old build's files; it takes over only once whole,
// and the old cache goes then.
const CACHE = 'kinovra-@@VERSION@@';
const FILES = @@FILES@@;  // name: its Subresource Integrity digest

self.addEventListener('install', (event) => {
    event.waitUntil(caches.open(CACHE)
        .then((cache) => cache.addAll(Object.entries(FILES).map(([name, integrity]) =>
            new Request(name, {cache: 'reload', integrity})))
            .then(() => cache.match('index.html'))
            .then((page) => cache.put('./', page)))
        .then(() => self.skipWaiting(), (e) => {
            // A file missing or not the build's (a server half updated, a
            // filter that rewrites pages): the old version stays, and the
            // browser tries again on a later visit.
            console.warn('kinovra: the new version is not kept: ' + e);
            return caches.delete(CACHE).then(() => { throw e; });
        }));
});

self.addEventListener('activate', (event) => {
    event.waitUntil(caches.keys()
        .then((names) => Promise.all(names.filter((name) => name !== CACHE).map((name) => caches.delete(name))))
        .then(() => self.clients.claim()));
});

// A new build may keep the old one's dates: the browser's own look for a new
// worker asks the server whether it changed since that date, hears "no",
// and keeps the worker of its HTTP cache. Fetched afresh first, the worker
// in that cache is the server's, which the browser's look then finds.
function lookForNewBuild() {
    return fetch('sw.js', {cache: 'reload'})
        .then(() => self.registration.update())
        .catch((e) => console.warn('kinovra: no look for a new version: ' + e));
}

self.addEventListener('fetch', (event) => {
    if (event.request.method !== 'GET')
        return;
    if (event.request.mode === 'navigate')
        event.waitUntil(lookForNewBuild());
    event.respondWith(caches.open(CACHE)
        .then((cache) => cache.match(event.request, {ignoreSearch: true}))
        .then((kept) => kept || fetch(event.request)));
});
