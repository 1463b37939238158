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

// What is not kept (the worker itself among it) goes to the network as if
// there were no worker: none of it waits on this worker, and a new version
// takes over at once.
const KEPT = new Set(['./', ...Object.keys(FILES)].map((name) => new URL(name, self.registration.scope).href));

self.addEventListener('fetch', (event) => {
    const url = new URL(event.request.url);
    url.search = '';
    if (event.request.method !== 'GET' || !KEPT.has(url.href))
        return;
    event.respondWith(caches.open(CACHE)
        .then((cache) => cache.match(event.request, {ignoreSearch: true}))
        .then((kept) => kept || fetch(event.request)));
});
