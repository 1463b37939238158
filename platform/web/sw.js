// The page's offline copy: every file of the page is kept on the first visit
// and served from there, the network asked only for what is not kept. A new
// build is a new cache, filled past the browser's HTTP cache (which may deem
// the old files fresh for days) and checked against the build's digests, so
// that it never holds the old build's files; it takes over only once whole,
// and the old cache goes then.
const CACHE = 'kinovra-@@VERSION@@';
const FILES = @@FILES@@;  // name: its Subresource Integrity digest
// The commentary in the other languages than Czech (which is in the page): a
// visit fetches only its own language's, when it is played. It is kept from
// then on, and the installed app asks for its language's at once.
const RECORDINGS = @@RECORDINGS@@;  // name: its digest

function keepRecording(name) {
    return caches.open(CACHE).then((cache) => cache.match(name).then((kept) => kept ||
        fetch(new Request(name, {cache: 'reload', integrity: RECORDINGS[name]}))
            .then((response) => response.ok ? cache.put(name, response.clone()).then(() => response) : response)));
}

self.addEventListener('install', (event) => {
    event.waitUntil(caches.open(CACHE)
        .then((cache) => cache.addAll(Object.entries(FILES).map(([name, integrity]) =>
            new Request(name, {cache: 'reload', integrity})))
            .then(() => cache.match('index.html'))
            .then((page) => cache.put('./', page))
            // The recordings the old version kept, kept again: the new one
            // drops the old cache.
            .then(() => Promise.all(Object.keys(RECORDINGS).map((name) => caches.match(name)
                .then((before) => before && keepRecording(name).catch(() => {}))))))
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

const RECORDED = new Map(Object.keys(RECORDINGS).map((name) => [new URL(name, self.registration.scope).href, name]));

self.addEventListener('message', (event) => {
    const name = event.data && event.data.keep;
    if (Object.prototype.hasOwnProperty.call(RECORDINGS, name))
        event.waitUntil(keepRecording(name).catch((e) => console.warn('kinovra: ' + name + ' is not kept: ' + e)));
});

self.addEventListener('fetch', (event) => {
    const url = new URL(event.request.url);
    url.search = '';
    if (event.request.method === 'GET' && RECORDED.has(url.href)) {
        event.respondWith(keepRecording(RECORDED.get(url.href)));
        return;
    }
    if (event.request.method !== 'GET' || !KEPT.has(url.href))
        return;
    event.respondWith(caches.open(CACHE)
        .then((cache) => cache.match(event.request, {ignoreSearch: true}))
        .then((kept) => kept || fetch(event.request)));
});
