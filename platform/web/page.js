// The page side of the browser back end: page elements by number, laid out
// at the scale the program gives (its layout of the browser window), drawn
// surfaces put on canvases, sliders of our own, the paced timer's waits, the
// sound, full screen, and the page's reports back to the program
// (Module._kinovra_event). Codes are page_codes.h's (kvEvent, kvAccessible).
// Its own texts are Czech in kvText (the page template's), which gives them
// in the page's language from the catalogue.
mergeInto(LibraryManager.library, {
    $kv__deps: ['$kvEvent', '$kvAccessible', '$kvKeyCode'],
    $kv: {
        elements: [null],
        timers: {},
        covering: [],
        sound: null,
        quit: false,
        measure: null,
        // The screen's pixels per CSS pixel, and CSS pixels per designed
        // pixel, as the program last laid the page out.
        dpr: 1,
        fit: 1,
        fullScreen: null,
        touchPending: false,
        shownLater: [],  // elements with changes to make in the next frame
        // The text to copy by hand, selected, with why; closed by its
        // button or Esc, the focus back where it was.
        showCopyBox: function (text, message) {
            var box = document.querySelector('.kv-copy');
            if (!box) {
                box = document.body.appendChild(kv.make('div', 'kv-copy'));
                box.setAttribute('role', 'dialog');
                box.appendChild(kv.make('p', 'kv-copy-message')).id = 'kv-copy-message';
                box.setAttribute('aria-describedby', 'kv-copy-message');
                var area = box.appendChild(document.createElement('textarea'));
                area.readOnly = true;
                var close = box.appendChild(kv.make('button', 'kv-button'));
                close.type = 'button';
                close.textContent = kvText('Zavřít');
                var end = function () {
                    box.hidden = true;
                    if (box.kvReturn && box.kvReturn.focus) box.kvReturn.focus();
                };
                close.addEventListener('click', end);
                box.addEventListener('keydown', function (ev) {
                    if (ev.key === 'Escape') { ev.stopPropagation(); end(); }
                });
            }
            box.kvReturn = document.activeElement;
            box.setAttribute('aria-label', message);
            box.querySelector('p').textContent = message;
            var area = box.querySelector('textarea');
            area.value = text;
            area.setAttribute('aria-label', message);
            box.hidden = false;
            area.focus();
            area.select();
        },
        event: function (id, kind, arg) {
            if (!kv.quit) Module['_kinovra_event'](id, kind, arg | 0);
        },
        // A window's key for a key press (kvKeyCode), or 0. A focused button,
        // check box or pressable picture keeps Space; keys with Ctrl, Alt or
        // the system key, and keys in the box of text to copy, are the
        // browser's.
        windowKey: function (ev) {
            if (ev.ctrlKey || ev.altKey || ev.metaKey || ev.isComposing) return 0;
            var t = ev.target;
            if (t && t.closest && t.closest('.kv-copy')) return 0;  // the box's own keys
            switch (ev.key) {
            case ' ':
                return t && t.closest && t.closest('button, input, .kv-pressable') ? 0 : kvKeyCode.Space;
            case '.': return kvKeyCode.FullStop;
            case 'm': case 'M': return kvKeyCode.M;
            case 't': case 'T': return kvKeyCode.T;
            case '?': case 'F1': return kvKeyCode.Help;
            case 'Escape': return kvKeyCode.Escape;
            }
            return 0;
        },
        // Device pixels per designed pixel.
        scale: function () { return kv.fit * kv.dpr; },
        make: function (tag, className) {
            var e = document.createElement(tag);
            e.className = className;
            return e;
        },
        add: function (element, ownerId) {
            var owner = ownerId ? kv.elements[ownerId] : document.getElementById('kinovra');
            owner.appendChild(element);
            kv.elements.push(element);
            var id = kv.elements.length - 1;
            element.dataset.kv = id;
            return id;
        },
        focusable: function (e) {
            return e.tagName === 'BUTTON' || e.getAttribute('role') === 'slider' || e.getAttribute('role') === 'grid' ||
                e.classList.contains('kv-pressable')
                ? e : e.querySelector('input');
        },
        // Shown on the page: a hidden window's controls take no focus.
        shown: function (f) { return f.getClientRects().length > 0 && getComputedStyle(f).visibility !== 'hidden'; },
        // The control after one in the page's tab order (its tab indices,
        // then the page's order) that is shown and enabled, round to the start.
        focusNext: function (from) {
            var all = Array.prototype.slice.call(document.querySelectorAll('button, input, [tabindex]'))
                .filter(function (f) { return f.tabIndex >= 0 || f === from; });
            var order = function (f) { return f.tabIndex > 0 ? f.tabIndex : Infinity; };
            all = all.map(function (f, i) { return {f: f, i: i}; })
                .sort(function (a, b) { return order(a.f) - order(b.f) || a.i - b.i; })
                .map(function (a) { return a.f; });
            var at = all.indexOf(from);
            for (var n = 1; n <= all.length; ++n) {
                var f = all[(at + n) % all.length];
                if (f !== from && !f.disabled && kv.shown(f)) return f.focus({preventScroll: true});
            }
        },
        css: function (colour) {
            var r = colour & 255, g = (colour >> 8) & 255, b = (colour >> 16) & 255;
            return 'rgb(' + r + ',' + g + ',' + b + ')';
        },
        // A font of the page's Liberation Sans, as the design names its size.
        font: function (pixels, bold) { return (bold ? 'bold ' : '') + pixels + 'px "Liberation Sans"'; },
        metrics: function (pixels, bold, text) {
            if (!kv.measure) kv.measure = document.createElement('canvas').getContext('2d');
            kv.measure.font = kv.font(pixels, bold);
            return kv.measure.measureText(text);
        },
        // An element's designed rectangle on its owner, on whole device pixels.
        place: function (e) {
            var b = e.kvBox;
            if (!b) return;
            var s = kv.scale(), d = kv.dpr;
            var left = Math.round(b.x * s), top = Math.round(b.y * s);
            e.style.transform = 'translate(' + left / d + 'px,' + top / d + 'px)';
            // A canvas keeps the size of its pixels: stretched by one, it would blur.
            if (e.tagName === 'CANVAS') return kv.fitCanvas(e);
            e.style.width = (Math.round((b.x + b.w) * s) - left) / d + 'px';
            e.style.height = (Math.round((b.y + b.h) * s) - top) / d + 'px';
            if (e.classList.contains('kv-operable')) kv.touchLater();
        },
        // A label's or a window's text at the page's scale.
        style: function (e) {
            var f = e.kvFont;
            if (!f) return;
            e.style.font = kv.font(f.pixels * kv.fit, f.bold);
            if (f.line) e.style.lineHeight = f.line * kv.fit + 'px';
        },
        // A canvas as large as its pixels.
        fitCanvas: function (c) {
            c.style.width = c.width / kv.dpr + 'px';
            c.style.height = c.height / kv.dpr + 'px';
        },
        // Everything laid out again at a new scale; the program draws its surfaces anew.
        relayout: function () {
            kv.elements.forEach(function (e) {
                if (!e) return;
                kv.place(e);
                kv.style(e);
                var c = e.tagName === 'CANVAS' ? null : e.querySelector('canvas');
                if (c) kv.fitCanvas(c);
                if (e.kvTable) {
                    e.kvTable.space.style.height = e.kvTable.count * e.kvTable.line * kv.fit + 'px';
                    e.kvTable.later();
                }
            });
            kv.event(0, kvEvent.Rescale, 0);
        },
        // The browser window changed size, the screen its density, the user
        // the zoom: the program lays the page out anew.
        windowChanged: function () {
            kv.covering.forEach(function (w) { kv.event(w, kvEvent.Resize, 0); });
        },
        watchScale: function () {
            var query = window.matchMedia('(resolution: ' + (window.devicePixelRatio || 1) + 'dppx)');
            var changed = function () {
                query.removeEventListener('change', changed);
                kv.watchScale();
                kv.windowChanged();
            };
            query.addEventListener('change', changed);
        },
        // A change to an element made in the browser's next frame, the last
        // of each kind: WebKit's page process crashed now and then when
        // the page changed between its frames while a run went on.
        later: function (e, kind, change) {
            if (!e.kvDue) {
                e.kvDue = {};
                if (kv.shownLater.push(e) === 1) requestAnimationFrame(kv.showDue);
            }
            e.kvDue[kind] = change;
        },
        showDue: function () {
            var shown = kv.shownLater;
            kv.shownLater = [];
            shown.forEach(function (e) {
                var due = e.kvDue;
                e.kvDue = null;
                // An element taken off the page since: a canvas's surface may be gone.
                if (!e.isConnected) return;
                if (due.place) kv.place(e);
                if (due.text !== undefined) e.textContent = due.text;
                if (due.pixels) kv.putPixels(e, due.pixels);
            });
        },
        putPixels: function (c, d) {
            // An unaccelerated canvas, kept in memory (the first request
            // for its context decides): the pixels come whole from the program.
            if (!c.kvContext) c.kvContext = c.getContext('2d', {willReadFrequently: true});
            if (c.width !== d.width || c.height !== d.height) {
                c.width = d.width;
                c.height = d.height;
                kv.fitCanvas(c);
            }
            var image = new ImageData(new Uint8ClampedArray(HEAPU8.buffer, d.pixels, d.width * d.height * 4),
                                      d.width, d.height);
            c.kvContext.putImageData(image, 0, 0, d.left, d.top, d.right - d.left, d.bottom - d.top);
        },
        // Every control a finger operates takes touches over at least 9 mm
        // (34 px at 96 to the inch) each way where its neighbours leave
        // room, without looking any larger: its area grows around it, stays
        // on its window, and where two neighbours' areas would overlap, the
        // one with room to spare gives way.
        touchLater: function () {
            if (kv.touchPending) return;
            kv.touchPending = true;
            requestAnimationFrame(kv.touchAreas);
        },
        touchAreas: function () {
            kv.touchPending = false;
            var target = 34;
            var areas = kv.elements.filter(function (e) {
                return e && e.kvBox && e.classList.contains('kv-operable');
            }).map(function (e) {
                var b = e.kvBox, room = e.parentNode.kvBox || {w: Infinity, h: Infinity};
                var grow = function (at, size, limit) {
                    var extra = Math.max(0, target - size) / 2, from = at - extra, to = at + size + extra;
                    if (from < 0) { to -= from; from = 0; }
                    if (to > limit) { from -= to - limit; to = limit; }
                    return [Math.max(from, 0), to];
                };
                var x = grow(b.x, b.w, room.w), y = grow(b.y, b.h, room.h);
                return {e: e, x: x, y: y, room: room};
            });
            areas.forEach(function (a) {
                areas.forEach(function (c) {
                    if (a === c || a.e.parentNode !== c.e.parentNode) return;
                    var ox = Math.min(a.x[1], c.x[1]) - Math.max(a.x[0], c.x[0]);
                    var oy = Math.min(a.y[1], c.y[1]) - Math.max(a.y[0], c.y[0]);
                    if (ox <= 0 || oy <= 0) return;
                    // Apart along the way they overlap less: the first one
                    // moves off toward its own side, as far as its window lets it.
                    var axis = oy <= ox ? 'y' : 'x', overlap = Math.min(ox, oy);
                    var limit = axis === 'y' ? a.room.h : a.room.w;
                    var before = (a[axis][0] + a[axis][1]) < (c[axis][0] + c[axis][1]);
                    var room = before ? a[axis][0] : limit - a[axis][1];
                    var move = Math.min(overlap, room);
                    a[axis] = before ? [a[axis][0] - move, a[axis][1] - move] : [a[axis][0] + move, a[axis][1] + move];
                });
            });
            // Where neighbours stand closer than a finger, an area that would
            // reach another control's middle stops at its edge: a tap on the
            // middle of a control is always its own.
            areas.forEach(function (a) {
                var own = a.e.kvBox;
                areas.forEach(function (c) {
                    if (a === c || a.e.parentNode !== c.e.parentNode) return;
                    var b = c.e.kvBox;
                    if (a.x[0] >= b.x + b.w || a.x[1] <= b.x || a.y[0] >= b.y + b.h || a.y[1] <= b.y) return;
                    if (own.y + own.h <= b.y) { if (a.y[1] > b.y + b.h / 2) a.y[1] = b.y; }
                    else if (own.y >= b.y + b.h) { if (a.y[0] < b.y + b.h / 2) a.y[0] = b.y + b.h; }
                    else if (own.x + own.w <= b.x) { if (a.x[1] > b.x + b.w / 2) a.x[1] = b.x; }
                    else if (own.x >= b.x + b.w) { if (a.x[0] < b.x + b.w / 2) a.x[0] = b.x + b.w; }
                });
            });
            areas.forEach(function (a) {
                var b = a.e.kvBox, f = kv.fit, s = a.e.style;
                a.e.kvHit = {left: a.x[0] - b.x, top: a.y[0] - b.y, right: b.x + b.w - a.x[1], bottom: b.y + b.h - a.y[1]};
                s.setProperty('--hit-left', a.e.kvHit.left * f + 'px');
                s.setProperty('--hit-top', a.e.kvHit.top * f + 'px');
                s.setProperty('--hit-right', a.e.kvHit.right * f + 'px');
                s.setProperty('--hit-bottom', a.e.kvHit.bottom * f + 'px');
            });
        },
        // Whether a pointer event lies on an element's touch area.
        onArea: function (e, ev) {
            var r = e.getBoundingClientRect(), h = e.kvHit || {left: 0, top: 0, right: 0, bottom: 0}, f = kv.fit;
            return ev.clientX >= r.left + h.left * f && ev.clientX < r.right - h.right * f &&
                   ev.clientY >= r.top + h.top * f && ev.clientY < r.bottom - h.bottom * f;
        },
        // Stops the sound, and any still being fetched or decoded from starting.
        stopSound: function () {
            var s = kv.sound;
            if (!s) return;
            ++s.serial;
            if (s.source) { try { s.source.stop(); } catch (e) {} s.source = null; }
            if (s.element) { s.element.pause(); s.element = null; }
        },
        // The page's audio, made or woken within the press that asks for a
        // sound (browsers start audio only on a gesture); null without audio.
        soundContext: function () {
            var s = kv.sound || (kv.sound = {context: null, source: null, element: null, started: 0, serial: 0,
                                             decoded: {}});
            if (!s.context) {
                var Context = window.AudioContext || window.webkitAudioContext;
                if (!Context) { console.warn('kinovra.sound: no audio in this browser; the sound is not played'); return null; }
                s.context = new Context();
            }
            if (s.context.state === 'suspended') s.context.resume();
            return s;
        },
        // Plays a decoded sound unless another was asked for meanwhile.
        startSound: function (s, serial, buffer) {
            if (serial !== s.serial || kv.quit) return;
            var source = s.context.createBufferSource();
            source.buffer = buffer;
            source.connect(s.context.destination);
            if (Module.kvAudioTap) source.connect(Module.kvAudioTap(s.context));
            source.onended = function () { if (s.source === source) s.source = null; };
            s.source = source;
            s.started = s.context.currentTime;
            source.start();
        },
    },
});

var LibraryKinovra = {
    kinovra_scale: function () { return kv.scale(); },
    kinovra_screen_width: function () { return document.documentElement.clientWidth; },
    kinovra_screen_height: function () { return document.documentElement.clientHeight; },
    kinovra_device_scale: function () { return window.devicePixelRatio || 1; },
    kinovra_set_scale: function (scale) {
        var dpr = window.devicePixelRatio || 1;
        if (!(scale > 0) || (scale === kv.fit && dpr === kv.dpr)) return;
        kv.fit = scale;
        kv.dpr = dpr;
        document.getElementById('kinovra').style.setProperty('--f', scale);
        kv.relayout();
    },

    kinovra_window_create: function (ownerId, besideOwner) {
        if (kv.elements.length === 1) {
            kv.dpr = window.devicePixelRatio || 1;
            kv.watchScale();
            window.addEventListener('resize', kv.windowChanged);
        }
        var w = kv.make('div', ownerId ? (besideOwner ? 'kv-panel kv-beside' : 'kv-panel') : 'kv-window');
        // Its polite live region, out of sight, there from the start: a
        // region that appears with its first text is not read by every
        // engine (Firefox adds it to its tree as new content, not a change).
        w.kvAnnouncer = w.appendChild(kv.make('div', 'kv-announcer'));
        w.kvAnnouncer.setAttribute('role', 'status');
        w.kvAnnouncer.setAttribute('aria-live', 'polite');
        var id = kv.add(w, ownerId);
        if (!ownerId) window.addEventListener('focus', function () { kv.event(id, kvEvent.Activate, 0); });
        // One listener for the page: a key goes, before the focused control
        // gets it, to the innermost window the focus is in, or to the first
        // panel with the focus on none; never to two windows.
        if (!kv.keysHeard) {
            kv.keysHeard = true;
            document.addEventListener('keydown', function (ev) {
                var t = ev.target, within = t && t.closest ? t.closest('.kv-panel') : null;
                var target = within || document.querySelector('.kv-panel:not(.kv-beside)');
                var key = kv.windowKey(ev), id = target ? +target.dataset.kv : 0;
                if (key && id && !kv.quit && kv.elements[id] && Module['_kinovra_key'](id, key)) {
                    ev.preventDefault();
                    ev.stopPropagation();
                }
            }, true);
        }
        return id;
    },
    kinovra_window_background: function (id, colour) { kv.elements[id].style.backgroundColor = kv.css(colour); },
    kinovra_window_font: function (id, pixels) {
        var e = kv.elements[id];
        e.kvFont = {pixels: pixels, bold: false};
        kv.style(e);
    },
    // A panel is named for screen readers; the backdrop needs no name.
    kinovra_title: function (id, title) {
        if (kv.elements[id].className !== 'kv-window') kv.elements[id].setAttribute('aria-label', UTF8ToString(title));
    },
    // The page's own title names the program and what it shows; it stands
    // where it begins with the program's name.
    kinovra_document_title: function (title) {
        var text = UTF8ToString(title);
        if (document.title.indexOf(text) !== 0) document.title = text;
    },
    // Screen readers take the voice from it.
    kinovra_document_language: function (code) {
        var lang = UTF8ToString(code);
        if (document.documentElement.lang === lang) return;
        document.documentElement.lang = lang;
        kvShowPageTexts();
        if (kv.fullScreenLabel) kv.fullScreenLabel();
    },
    // Kept on the device for the next visit, and in the address where it
    // names one, so that reloading or sharing it keeps the language.
    kinovra_remember_language: function (code) {
        var lang = UTF8ToString(code);
        try { localStorage.setItem(kvLanguageKey, lang); } catch (e) { /* storage refused: not kept */ }
        try {
            var url = new URL(location.href);
            if (url.searchParams.has('lang')) {
                url.searchParams.set('lang', lang);
                history.replaceState(history.state, '', url.href);
            }
        } catch (e) { /* an address the browser will not rewrite (file:) keeps its own */ }
    },
    // The languages the page is asked for, a line each: first "=CODE" from
    // the address's lang=CODE (an empty line when it names none), then the
    // browser's preferred ones.
    // Only a test's script, run before the page's, sets this.
    kinovra_test_pseudo_language: function () { return window.kvPseudoLanguage === true ? 1 : 0; },
    kinovra_language_wishes__deps: ['$stringToNewUTF8'],
    kinovra_language_wishes: function () {
        var asked = null;
        try { asked = new URLSearchParams(location.search).get('lang'); } catch (e) { asked = null; }
        return stringToNewUTF8([asked === null ? '' : '=' + asked].concat(kvPreferred()).join('\n'));
    },
    kinovra_cover_screen: function (id) {
        if (kv.covering.indexOf(id) >= 0) return;
        kv.covering.push(id);
        if (kv.fullScreen) return;
        var b = kv.fullScreen = kv.make('button', 'kv-button kv-full-screen');
        b.type = 'button';
        var label = function () {
            var on = !!(document.fullscreenElement || document.webkitFullscreenElement);
            b.setAttribute('aria-label', on ? kvText('Zrušit celou obrazovku') : kvText('Na celou obrazovku'));
            b.title = b.getAttribute('aria-label');
            // Corners pointing out, or in once in full screen.
            b.innerHTML = '<svg viewBox="0 0 24 24" aria-hidden="true"><path fill="none" stroke="currentColor" ' +
                'stroke-width="2.5" d="' + (on ? 'M9 3v6H3M15 3v6h6M21 15h-6v6M3 15h6v6'
                                              : 'M3 9V3h6M15 3h6v6M21 15v6h-6M9 21H3v-6') + '"/></svg>';
        };
        label();
        kv.fullScreenLabel = label;
        b.addEventListener('click', function () {
            var root = document.documentElement;
            if (document.fullscreenElement || document.webkitFullscreenElement)
                (document.exitFullscreen || document.webkitExitFullscreen).call(document);
            else
                (root.requestFullscreen || root.webkitRequestFullscreen).call(root);
        });
        document.addEventListener('fullscreenchange', label);
        document.addEventListener('webkitfullscreenchange', label);
        b.hidden = true;  // until the program places it
        kv.add(b, 0);
    },
    kinovra_full_screen_enabled: function () {
        return document.fullscreenEnabled || document.webkitFullscreenEnabled ? 1 : 0;
    },
    // On the page, where the program's layout puts it (designed pixels, at
    // the page's scale as every element), or hidden.
    kinovra_full_screen_place: function (shown, x, y, w, h) {
        var b = kv.fullScreen;
        if (!b) return;
        b.hidden = !shown;
        b.kvBox = shown ? {x: x, y: y, w: w, h: h} : null;
        kv.place(b);
    },
    // The offer of a new version (the page's own, outside the program's
    // elements) where the layout leaves room for it, within that room; its
    // texts and its button stay a finger's size.
    kinovra_update_note_place: function (x, y, w, h) {
        var note = document.getElementById('kinovra-update'), s = kv.scale(), d = kv.dpr;
        if (!note) return;
        note.style.left = Math.round(x * s) / d + 'px';
        note.style.top = Math.round(y * s) / d + 'px';
        note.style.right = 'auto';
        note.style.maxWidth = Math.floor(w * s) / d + 'px';
        note.style.maxHeight = Math.floor(h * s) / d + 'px';
    },
    // The browser window's size in designed pixels.
    kinovra_viewport_width: function () { return Math.floor(document.documentElement.clientWidth / kv.fit); },
    kinovra_viewport_height: function () { return Math.floor(document.documentElement.clientHeight / kv.fit); },

    kinovra_geometry: function (id, x, y, w, h) {
        var e = kv.elements[id];
        e.kvBox = {x: x, y: y, w: w, h: h};
        kv.later(e, 'place', true);
    },
    kinovra_visible: function (id, on) {
        var e = kv.elements[id], from = document.activeElement;
        e.style.visibility = on ? '' : 'hidden';
        // Hidden with the focus in it, it passes the focus on to the next
        // control, as a desktop window does, unless the program puts it
        // somewhere itself: a screen reader hears where it is.
        if (!on && from && from !== document.body && e.contains(from))
            setTimeout(function () {
                var now = document.activeElement;
                if (now === from || !now || now === document.body) kv.focusNext(from);
            }, 0);
    },
    kinovra_enabled: function (id, on) {
        var e = kv.elements[id], f = kv.focusable(e) || e;
        if (f.getAttribute('role') === 'slider') {
            f.tabIndex = on ? (f.kvTab || 0) : -1;
            f.setAttribute('aria-disabled', on ? 'false' : 'true');
        } else {
            f.disabled = !on;
        }
        e.kvDisabled = !on;
        e.classList.toggle('kv-disabled', !on);
    },
    kinovra_focus: function (id) {
        var e = kv.elements[id];
        (kv.focusable(e) || e).focus({preventScroll: true});
    },
    kinovra_has_focus: function (id) {
        var e = kv.elements[id];
        return document.activeElement === (kv.focusable(e) || e) ? 1 : 0;
    },
    kinovra_raise: function (id) {
        var e = kv.elements[id], p = e.parentNode;
        // Taken out of the page and put back, the focused control would lose
        // the focus: what lies above it goes below instead.
        if (e.contains(document.activeElement)) while (e.nextSibling) p.insertBefore(e.nextSibling, e);
        else p.appendChild(e);
    },
    kinovra_stack_under: function (id, other) {
        var e = kv.elements[id], o = kv.elements[other];
        o.parentNode.insertBefore(e, o);
    },
    kinovra_accessible: function (id, what, text) {
        var e = kv.elements[id];
        var target = kv.focusable(e) || e;
        var attribute = {};
        attribute[kvAccessible.Name] = 'aria-label';
        attribute[kvAccessible.Description] = 'aria-description';
        attribute[kvAccessible.Role] = 'role';
        attribute[kvAccessible.Hidden] = 'aria-hidden';
        var said = UTF8ToString(text);
        // A label's aria-label would stand in for its text (a readout's
        // value would go unread in Firefox, and ARIA names no element of no
        // role): its name is read as hidden text before its own. A heading
        // named with its subscript is named whole, its text in the name.
        if (what === kvAccessible.Name && target.classList.contains('kv-label')) {
            var shown = target.kvDue && target.kvDue.text !== undefined ? target.kvDue.text : target.textContent;
            if (!shown || said.indexOf(shown) !== 0) return target.setAttribute('data-kv-name', said);
        }
        target.setAttribute(attribute[what], said);
    },
    // Said through the window's live region; a repeated text differs by a
    // trailing space, or it would not be said again.
    kinovra_announce: function (id, text) {
        var w = kv.elements[id];
        var said = UTF8ToString(text);
        if (said === w.kvAnnouncer.kvSaid) said += '\u00a0';
        w.kvAnnouncer.kvSaid = said;
        kv.later(w.kvAnnouncer, 'text', said);
    },
    // A window of its own becomes a panel on its new owner.
    kinovra_reparent: function (id, ownerId) {
        var e = kv.elements[id];
        e.className = 'kv-panel';
        kv.elements[ownerId].appendChild(e);
    },
    // A picture that does something when clicked: a pointing cursor, and a
    // touch area of a finger's size.
    kinovra_pointing: function (id) {
        var e = kv.elements[id];
        e.style.cursor = 'pointer';
        e.classList.add('kv-operable');
        kv.touchLater();
    },
    // A picture that acts as a button: after the designed controls in the
    // tab order, pressed by Space and Enter, and by a screen reader's own
    // click (a click event that no pointer's release brought).
    kinovra_pressable: function (id) {
        var e = kv.elements[id];
        e.tabIndex = 0;
        e.classList.add('kv-pressable');
        e.addEventListener('keydown', function (ev) {
            if (ev.key !== ' ' && ev.key !== 'Enter') return;
            ev.preventDefault();
            if (!ev.repeat) kv.event(id, kvEvent.Click, 0);
        });
        e.addEventListener('click', function (ev) {
            if (ev.detail === 0) kv.event(id, kvEvent.Click, 0);
        });
    },
    kinovra_destroy: function (id) {
        var e = kv.elements[id];
        if (e && e.parentNode) e.parentNode.removeChild(e);
        kv.elements[id] = null;
    },

    kinovra_label_create: function (ownerId) { return kv.add(kv.make('div', 'kv-label'), ownerId); },
    kinovra_label_text: function (id, text) { kv.later(kv.elements[id], 'text', UTF8ToString(text)); },
    // Out of the accessibility tree while its changes are not to be spoken:
    // a browser reports every change of a text it exposes.
    kinovra_label_spoken: function (id, on) {
        if (on) kv.elements[id].removeAttribute('aria-hidden');
        else kv.elements[id].setAttribute('aria-hidden', 'true');
    },
    kinovra_label_style: function (id, pixels, bold, transparent, lineHeight) {
        var e = kv.elements[id];
        e.kvFont = {pixels: pixels, bold: !!bold, line: lineHeight};
        kv.style(e);
        e.style.backgroundColor = transparent ? 'transparent' : '';
    },
    // Designed pixels, whole, as the desktop's font metrics give them.
    kinovra_text_width: function (pixels, bold, text) {
        return Math.round(kv.metrics(pixels, bold, UTF8ToString(text)).width);
    },
    kinovra_font_height: function (pixels, bold) {
        var m = kv.metrics(pixels, bold, 'Hg');
        return Math.round(m.fontBoundingBoxAscent) + Math.round(m.fontBoundingBoxDescent);
    },

    kinovra_image_create: function (ownerId) {
        var d = kv.make('div', 'kv-image');
        var id = kv.add(d, ownerId);
        d.addEventListener('pointerdown', function (ev) {
            if (ev.button === 0) d.setPointerCapture(ev.pointerId);
        });
        d.addEventListener('pointerup', function (ev) {
            if (ev.button === 0) kv.event(id, kvEvent.LeftRelease, kv.onArea(d, ev) ? 1 : 0);
        });
        d.addEventListener('pointermove', function () { kv.event(id, kvEvent.PointerMove, 0); });
        d.addEventListener('pointerleave', function () { kv.event(id, kvEvent.PointerLeave, 0); });
        return id;
    },
    // The program's pictures, decoded by the browser before the program
    // starts (the page's template holds them); by name, 0 if there is none.
    kinovra_picture: function (name) {
        var list = Module.kvPictures, key = UTF8ToString(name);
        for (var i = 1; i < list.length; ++i)
            if (list[i].name === key) return i;
        return 0;
    },
    kinovra_picture_width: function (picture) { return Module.kvPictures[picture].width; },
    kinovra_picture_height: function (picture) { return Module.kvPictures[picture].height; },
    kinovra_image_picture: function (id, picture) {
        kv.elements[id].style.backgroundImage = picture ? 'url(' + Module.kvPictures[picture].url + ')' : '';
    },
    kinovra_icon: function (picture) {
        var link = document.querySelector('link[rel=icon]') || document.head.appendChild(document.createElement('link'));
        link.rel = 'icon';
        link.href = Module.kvPictures[picture].url;
    },
    // The surface's device pixels onto the element's canvas, only the changed
    // box, in the browser's next frame: the boxes of the ticks since then
    // together, from the pixels as they are then. WebKit's page process
    // crashed now and then when canvases were put on between its frames.
    kinovra_canvas_show: function (id, pixels, width, height, left, top, right, bottom) {
        var e = kv.elements[id];
        var c = e.tagName === 'CANVAS' ? e : e.querySelector('canvas');
        if (!c) c = e.appendChild(document.createElement('canvas'));
        var due = c.kvDue && c.kvDue.pixels, shown = due || c;
        if (shown.width !== width || shown.height !== height) {
            left = 0; top = 0; right = width; bottom = height;
        } else if (due) {
            left = Math.min(due.left, left); top = Math.min(due.top, top);
            right = Math.max(due.right, right); bottom = Math.max(due.bottom, bottom);
        }
        if (right <= left || bottom <= top) return;
        kv.later(c, 'pixels', {pixels: pixels, width: width, height: height,
                               left: left, top: top, right: right, bottom: bottom});
    },
    kinovra_overlay_create: function (ownerId) { return kv.add(kv.make('canvas', 'kv-overlay'), ownerId); },

    // A slider of our own, the same in every browser: a groove filled to the
    // thumb, tick marks, a thumb lying across; a vertical one has its minimum
    // at the top. Keys as a desktop track bar's; a press on the thumb drags
    // it, a press beside it pages toward it and on while held until the thumb
    // is under it.
    kinovra_slider_create: function (ownerId, vertical, min, max, value, tickEvery, page) {
        var box = kv.make('div', 'kv-slider kv-operable ' + (vertical ? 'kv-vertical' : 'kv-horizontal'));
        box.setAttribute('role', 'slider');
        box.setAttribute('aria-orientation', vertical ? 'vertical' : 'horizontal');
        box.setAttribute('aria-valuemin', min);
        box.setAttribute('aria-valuemax', max);
        box.tabIndex = 0;
        box.appendChild(kv.make('div', 'kv-groove')).appendChild(document.createElement('i'));
        var ticks = box.appendChild(kv.make('div', 'kv-ticks'));
        for (var v = min; v <= max; v += tickEvery)
            ticks.appendChild(document.createElement('i')).style.setProperty('--at', (v - min) / (max - min));
        box.appendChild(kv.make('div', 'kv-thumb'));
        var id = kv.add(box, ownerId);
        var current = value;
        // Until the program says what the position stands for, the position.
        box.setAttribute('aria-valuenow', current);
        var show = function () { box.style.setProperty('--at', (current - min) / (max - min)); };
        show();
        var set = function (v) {
            v = Math.max(min, Math.min(max, v));
            if (v === current) return;
            current = v;
            show();
            kv.event(id, kvEvent.Change, v);
        };
        box.addEventListener('keydown', function (ev) {
            var steps = {ArrowUp: -1, ArrowLeft: -1, ArrowDown: 1, ArrowRight: 1, PageUp: -page, PageDown: page};
            if (box.kvDisabled) return;
            if (ev.key in steps) set(current + steps[ev.key]);
            else if (ev.key === 'Home') set(min);
            else if (ev.key === 'End') set(max);
            else return;
            ev.preventDefault();
        });
        // Designed pixels along the slider; the thumb is 11 px along it.
        var thumb = 11;
        var length = function () { return vertical ? box.kvBox.h : box.kvBox.w; };
        var along = function (ev) {
            var r = box.getBoundingClientRect();
            return vertical ? (ev.clientY - r.top) / kv.fit : (ev.clientX - r.left) / kv.fit;
        };
        var thumbAt = function () { return thumb / 2 + (current - min) / (max - min) * (length() - thumb); };
        var valueAt = function (at) {
            return Math.round(min + (at - thumb / 2) / (length() - thumb) * (max - min));
        };
        var repeat = null, grip = null;
        var stop = function () {
            clearTimeout(repeat);
            repeat = null;
            grip = null;
        };
        box.addEventListener('pointerdown', function (ev) {
            if (ev.button !== 0 || box.kvDisabled) return;
            ev.preventDefault();
            box.focus({preventScroll: true});
            box.setPointerCapture(ev.pointerId);
            var at = along(ev);
            if (Math.abs(at - thumbAt()) <= thumb / 2) {
                grip = at - thumbAt();
                return;
            }
            var step = function () {
                var centre = thumbAt();
                if (Math.abs(at - centre) <= thumb / 2) return stop();
                set(current + (at < centre ? -page : page));
            };
            step();
            repeat = setTimeout(function again() {
                step();
                if (repeat) repeat = setTimeout(again, 100);
            }, 400);
        });
        box.addEventListener('pointermove', function (ev) {
            if (grip !== null) set(valueAt(along(ev) - grip));
        });
        ['pointerup', 'pointercancel', 'lostpointercapture'].forEach(function (name) {
            box.addEventListener(name, stop);
        });
        return id;
    },

    kinovra_slider_range: function (id, min, max) {
        var box = kv.elements[id];
        box.setAttribute('aria-valuemin', min);
        box.setAttribute('aria-valuemax', max);
    },
    kinovra_slider_spoken: function (id, value, text) {
        var box = kv.elements[id];
        // The readout's number: a position times 0.1 is 0.30000000000000004 as a double.
        box.setAttribute('aria-valuenow', +value.toFixed(2));
        box.setAttribute('aria-valuetext', UTF8ToString(text));
    },

    kinovra_button_create: function (ownerId, text) {
        var b = kv.make('button', 'kv-button kv-operable');
        b.type = 'button';
        b.textContent = UTF8ToString(text);
        var id = kv.add(b, ownerId);
        b.addEventListener('click', function () { kv.event(id, kvEvent.Click, 0); });
        return id;
    },
    kinovra_button_text: function (id, text) { kv.elements[id].textContent = UTF8ToString(text); },
    kinovra_control_font: function (id, pixels, lineHeight) {
        var e = kv.elements[id];
        e.kvFont = pixels ? {pixels: pixels, bold: false, line: lineHeight} : null;
        if (!pixels) e.style.font = e.style.lineHeight = '';
        kv.style(e);
    },

    kinovra_checkbox_create: function (ownerId, text) {
        var l = kv.make('label', 'kv-check kv-operable');
        var input = l.appendChild(document.createElement('input'));
        input.type = 'checkbox';
        l.appendChild(document.createElement('span')).textContent = UTF8ToString(text);
        var id = kv.add(l, ownerId);
        input.addEventListener('change', function () { kv.event(id, kvEvent.Toggle, input.checked ? 1 : 0); });
        return id;
    },

    kinovra_checkbox_checked: function (id, on) { kv.elements[id].querySelector('input').checked = !!on; },
    kinovra_checkbox_text: function (id, text) { kv.elements[id].querySelector('span').textContent = UTF8ToString(text); },
    kinovra_button_pressed: function (id, on) { kv.elements[id].setAttribute('aria-pressed', on ? 'true' : 'false'); },

    // A grid that makes only the rows in view (and one more), asking the
    // program for them as it scrolls; the rows are ids' lines of fields.
    // The focus stays on the grid, its current row the active descendant;
    // the selection is one stretch of rows. A row's fields: its colour, its
    // mark's shape (or none), the colour's word, the cells.
    kinovra_table_create: function (ownerId, headings, lineHeight) {
        var g = kv.make('div', 'kv-table');
        g.setAttribute('role', 'grid');
        g.setAttribute('aria-multiselectable', 'true');
        g.tabIndex = 0;
        var id = kv.add(g, ownerId);
        var head = g.appendChild(kv.make('div', 'kv-table-head'));
        head.setAttribute('role', 'row');
        head.setAttribute('aria-rowindex', '1');
        UTF8ToString(headings).split('\t').forEach(function (h, i) {
            var c = head.appendChild(kv.make('div', 'kv-table-cell'));
            c.setAttribute('role', 'columnheader');
            if (i === 0) c.setAttribute('aria-label', h);  // the colour column is narrow
            else c.textContent = h;
        });
        var space = g.appendChild(kv.make('div', 'kv-table-space'));
        var shown = space.appendChild(kv.make('div', 'kv-table-rows'));
        var t = g.kvTable = {line: lineHeight, count: 0, rows: [], first: 0, current: -1, anchor: -1,
                             from: -1, to: -1, head: head, space: space, shown: shown, due: false, chars: []};
        var linePx = function () { return t.line * kv.fit; };
        // The flight's mark where the marks tell the flights apart, as the
        // plot draws a second's on the cell's 14 px: in the colour, a thin
        // black outline; none, the colour fills the cell.
        var marks = {circle: ['circle', {cx: 7, cy: 7, r: 5}], square: ['rect', {x: 2, y: 2, width: 10, height: 10}],
                     triangle: ['polygon', {points: '7,0.5 13.5,13 0.5,13'}]};
        var showColour = function (cell, colour, mark) {
            cell.style.backgroundColor = mark ? '' : colour;
            var shown = mark ? mark + ' ' + colour : '';
            if (cell.kvMark === shown) return;
            cell.kvMark = shown;
            if (cell.lastChild.kvShape) cell.removeChild(cell.lastChild);
            if (!marks[mark]) return;
            var svg = cell.appendChild(document.createElementNS('http://www.w3.org/2000/svg', 'svg'));
            svg.kvShape = true;
            svg.setAttribute('class', 'kv-table-mark');
            svg.setAttribute('viewBox', '0 0 14 14');
            svg.setAttribute('aria-hidden', 'true');  // its word is heard
            var shape = svg.appendChild(document.createElementNS(svg.namespaceURI, marks[mark][0]));
            Object.keys(marks[mark][1]).forEach(function (a) { shape.setAttribute(a, marks[mark][1][a]); });
            shape.setAttribute('fill', colour);
        };
        var inView = function () {
            return Math.max(0, Math.min(t.count - 1, Math.floor(g.scrollTop / linePx())));
        };
        t.render = function () {
            t.due = false;
            var first = t.count ? inView() : 0, lines = Math.max(1, Math.floor(g.clientHeight / linePx()) + 1);
            var last = Math.min(t.count, first + lines);
            if (first < t.first || last > t.first + t.rows.length) kv.event(id, kvEvent.RowsWanted, first);
            while (shown.children.length < last - first) {
                var r = shown.appendChild(kv.make('div', 'kv-table-row'));
                r.setAttribute('role', 'row');
                var colour = r.appendChild(kv.make('div', 'kv-table-cell kv-table-colour'));
                colour.setAttribute('role', 'gridcell');
                colour.appendChild(kv.make('span', 'kv-table-word'));
                for (var c = 1; c < head.children.length; ++c)
                    r.appendChild(kv.make('div', 'kv-table-cell')).setAttribute('role', 'gridcell');
            }
            while (shown.children.length > last - first) shown.removeChild(shown.lastChild);
            shown.style.transform = 'translateY(' + first * linePx() + 'px)';
            for (var i = first; i < last; ++i) {
                var row = shown.children[i - first], fields = t.rows[i - t.first] || [];
                row.id = 'kv-row-' + id + '-' + i;
                row.setAttribute('aria-rowindex', i + 2);
                row.setAttribute('aria-selected', i >= t.from && i <= t.to ? 'true' : 'false');
                row.classList.toggle('kv-current', i === t.current);
                showColour(row.children[0], fields.length ? kv.css(+fields[0]) : '', fields[1] || '');
                // Only what changed: a text put anew is a change a screen
                // reader is told of, a whole table's a flood it drops.
                var word = row.children[0].firstChild;
                if (word.textContent !== (fields[2] || '')) word.textContent = fields[2] || '';
                for (var f = 1; f < row.children.length; ++f) {
                    var text = fields[f + 2] || '';
                    if (row.children[f].textContent !== text) row.children[f].textContent = text;
                    t.chars[f] = Math.max(t.chars[f] || 0, text.length);
                }
            }
            // Each column as wide as the longest text it has shown: a number's
            // characters are none wider than a digit, and a digit is 1ch.
            [head].concat(Array.prototype.slice.call(shown.children)).forEach(function (r) {
                for (var f = 1; f < r.children.length; ++f) {
                    var w = t.chars[f] ? 'max(calc(var(--f) * 52px), calc(' + t.chars[f] + 'ch + var(--f) * 8px))' : '';
                    if (r.children[f].kvWidth !== w) r.children[f].style.width = r.children[f].kvWidth = w;
                }
            });
            if (t.current >= first && t.current < last) g.setAttribute('aria-activedescendant', 'kv-row-' + id + '-' + t.current);
            else g.removeAttribute('aria-activedescendant');
        };
        t.later = function () {
            if (t.due) return;
            t.due = true;
            requestAnimationFrame(t.render);
        };
        t.select = function (from, to) {
            t.from = Math.min(from, to);
            t.to = Math.max(from, to);
            t.later();
            kv.event(id, kvEvent.Selected, t.from);
        };
        // The current row moved, the selection with it (or stretched from the anchor).
        t.moveTo = function (row, stretch) {
            if (!t.count) return;
            row = Math.max(0, Math.min(t.count - 1, row));
            t.current = row;
            if (!stretch || t.anchor < 0) t.anchor = row;
            var top = row * linePx(), bottom = top + linePx(), view = g.clientHeight - t.head.offsetHeight;
            if (top < g.scrollTop) g.scrollTop = top;
            else if (bottom > g.scrollTop + view) g.scrollTop = bottom - view;
            t.select(t.anchor, row);
        };
        g.addEventListener('scroll', t.later);
        g.addEventListener('keydown', function (ev) {
            var page = Math.max(1, Math.floor(g.clientHeight / linePx()) - 2), at = t.current < 0 ? -1 : t.current;
            var command = ev.ctrlKey || ev.metaKey;
            if (command && (ev.key === 'c' || ev.key === 'C')) kv.event(id, kvEvent.CopyKey, 0);
            else if (command && (ev.key === 'a' || ev.key === 'A')) { if (t.count) { t.anchor = 0; t.select(0, t.count - 1); } }
            else if (ev.key === 'ArrowDown') t.moveTo(at + 1, ev.shiftKey);
            else if (ev.key === 'ArrowUp') t.moveTo(at < 0 ? 0 : at - 1, ev.shiftKey);
            else if (ev.key === 'PageDown') t.moveTo(at + page, ev.shiftKey);
            else if (ev.key === 'PageUp') t.moveTo(at - page, ev.shiftKey);
            else if (ev.key === 'Home') t.moveTo(0, ev.shiftKey);
            else if (ev.key === 'End') t.moveTo(t.count - 1, ev.shiftKey);
            else return;
            ev.preventDefault();
            ev.stopPropagation();
        });
        g.addEventListener('pointerdown', function (ev) {
            var r = ev.target.closest ? ev.target.closest('.kv-table-row') : null;
            if (!r) return;
            g.focus({preventScroll: true});
            t.moveTo(+r.getAttribute('aria-rowindex') - 2, ev.shiftKey);
        });
        return id;
    },
    // Rows added at the end, or all taken away; while the last row is in
    // view, the new ones are brought into view.
    kinovra_table_count: function (id, count) {
        var g = kv.elements[id], t = g.kvTable;
        if (count === t.count) return;
        // Emptied, it follows the rows to come, wherever it was scrolled.
        var following = count < t.count || g.scrollTop + g.clientHeight >= g.scrollHeight - 2;
        if (count < t.count) {
            t.rows = [];
            t.chars = [];  // the widths start again from the new flight's rows
            t.first = 0;
            t.current = t.anchor = -1;
            if (t.from >= 0) { t.from = t.to = -1; kv.event(id, kvEvent.Selected, -1); }
        } else if (t.first + t.rows.length > t.count) {
            t.rows.length = t.count - t.first;  // the last row kept may have been a blank one
        }
        t.count = count;
        g.setAttribute('aria-rowcount', count + 1);
        t.space.style.height = count * t.line * kv.fit + 'px';
        if (following) g.scrollTop = g.scrollHeight;
        t.later();
    },
    kinovra_table_rows: function (id, first, rows) {
        var t = kv.elements[id].kvTable;
        t.first = first;
        t.rows = UTF8ToString(rows).split('\n').filter(function (r) { return r.length; }).map(function (r) {
            return r.split('\t');
        });
    },
    kinovra_table_selection_last: function (id) { return kv.elements[id].kvTable.to; },

    // A window beside the panel comes after all of the panel's controls.
    kinovra_tab_order: function (ids, count) {
        for (var i = 0; i < count; ++i) {
            var e = kv.elements[HEAP32[(ids >> 2) + i]], f = kv.focusable(e);
            if (!f) continue;
            f.kvTab = i + 1 + (e.closest('.kv-beside') ? 100 : 0);
            if (!(f.getAttribute('role') === 'slider' && f.getAttribute('aria-disabled') === 'true')) f.tabIndex = f.kvTab;
        }
    },
    kinovra_focus_first: function (id) {
        var all = Array.prototype.slice.call(kv.elements[id].querySelectorAll('[tabindex]'))
            .filter(function (f) { return f.tabIndex > 0 && !f.disabled && kv.shown(f); })
            .sort(function (a, b) { return a.tabIndex - b.tabIndex; });
        if (all.length) all[0].focus({preventScroll: true});
    },
    kinovra_restore_focus: function (id) {
        var f = document.activeElement;
        if (!f || f === document.body || !kv.elements[id].contains(f) || f.disabled || f.tabIndex < 0) return 0;
        f.focus({preventScroll: true});
        return 1;
    },

    kinovra_timer_wait: function (id, ms) {
        if (kv.timers[id]) clearTimeout(kv.timers[id]);
        kv.timers[id] = setTimeout(function () { delete kv.timers[id]; kv.event(id, kvEvent.Timer, 0); }, ms);
    },
    kinovra_timer_cancel: function (id) {
        if (kv.timers[id]) clearTimeout(kv.timers[id]);
        delete kv.timers[id];
    },

    // The sound: decoded from the program's bytes by the page's audio, after
    // the click that asked for it (browsers start audio only on a gesture).
    kinovra_sound_play: function (data, size) {
        var s = kv.soundContext();
        if (!s) return;
        var bytes = HEAPU8.slice(data, data + size);
        var serial = ++s.serial;
        s.context.decodeAudioData(bytes.buffer, function (buffer) { kv.startSound(s, serial, buffer); }, function () {
            console.warn('kinovra.sound: the browser cannot decode the sound; nothing is played');
        });
    },
    // A sound file of the page's folder, fetched when first played and kept
    // decoded for the next time. A page opened from the file system may not
    // fetch its files: there an audio element plays it.
    kinovra_sound_play_file: function (name) {
        var file = UTF8ToString(name) + '.mp3';
        if (location.protocol === 'file:') {
            kv.stopSound();
            var element = new Audio(file);
            element.onerror = function () { console.warn('kinovra.sound: ' + file + ' cannot be played; nothing is played'); };
            var p = element.play();
            if (p && p.catch) p.catch(function (e) { console.warn('kinovra.sound: ' + file + ': ' + e); });
            (kv.sound || (kv.sound = {context: null, source: null, started: 0, serial: 0, decoded: {}})).element = element;
            return;
        }
        var s = kv.soundContext();
        if (!s) return;
        var serial = ++s.serial;
        if (s.decoded[file]) { kv.startSound(s, serial, s.decoded[file]); return; }
        fetch(file).then(function (response) {
            if (!response.ok) throw new Error('HTTP ' + response.status);
            return response.arrayBuffer();
        }).then(function (bytes) {
            return new Promise(function (done, failed) { s.context.decodeAudioData(bytes, done, failed); });
        }).then(function (buffer) {
            s.decoded[file] = buffer;
            kv.startSound(s, serial, buffer);
        }).catch(function (e) {
            console.warn('kinovra.sound: ' + file + ' cannot be played (' + (e && e.message || e) + '); nothing is played');
        });
    },
    kinovra_sound_stop: function () { kv.stopSound(); },
    kinovra_sound_playing: function () {
        var s = kv.sound;
        return s && (s.source || (s.element && !s.element.paused && !s.element.ended)) ? 1 : 0;
    },
    kinovra_sound_played: function () {
        var s = kv.sound;
        if (s && s.element) return s.element.currentTime;
        return s && s.source ? s.context.currentTime - s.started : 0;
    },

    // The browser's language decides; one it cannot format in (a machine's
    // "C", a malformed tag) gives the decimal point.
    // The clipboard from a press. Where the browser refuses, or has no
    // Clipboard API, a box shows the text selected with the message, for
    // the user to copy with the keyboard.
    kinovra_clipboard_copy: function (id, text, refused) {
        var t = UTF8ToString(text), message = UTF8ToString(refused);
        var fallback = function () {
            kv.showCopyBox(t, message);
            kv.event(id, kvEvent.Copied, 0);
        };
        try {
            if (!navigator.clipboard || !navigator.clipboard.writeText) return fallback();
            navigator.clipboard.writeText(t).then(function () { kv.event(id, kvEvent.Copied, 1); }, fallback);
        } catch (e) {
            fallback();
        }
    },
    kinovra_download: function (name, bytes, size) {
        var blob = new Blob([HEAPU8.slice(bytes, bytes + size)], {type: 'text/csv;charset=utf-8'});
        var a = document.createElement('a');
        a.href = URL.createObjectURL(blob);
        a.download = UTF8ToString(name);
        a.style.display = 'none';
        document.body.appendChild(a);
        a.click();
        a.remove();
        // Long enough for any browser to have read it.
        setTimeout(function () { URL.revokeObjectURL(a.href); }, 60000);
    },
    kinovra_warn: function (text) { window.alert(UTF8ToString(text)); },

    kinovra_browser_language__deps: ['$stringToNewUTF8'],
    kinovra_browser_language: function () {
        return stringToNewUTF8(String(navigator.languages && navigator.languages[0] || navigator.language || ''));
    },
    kinovra_decimal_separator: function () {
        try {
            var text = (1.5).toLocaleString(navigator.language);
            return text.length === 3 ? text.charCodeAt(1) : 46;
        } catch (e) {
            return 46;
        }
    },

    // Started: what goes wrong from now on is a handler's error, not the
    // start's. The next frame shows the whole panel (marked for benchmarks).
    kinovra_started: function () {
        Module.kvStarted = true;
        requestAnimationFrame(function () { performance.mark('kinovra-shown'); });
    },

    // The cross cannot close a browser's window: the program ends in the
    // page, which says so and offers to start again.
    kinovra_quit: function (code) {
        if (kv.quit) return;
        kv.quit = true;
        Object.keys(kv.timers).forEach(function (id) { clearTimeout(kv.timers[id]); });
        kv.timers = {};
        kv.stopSound();
        if (kv.sound && kv.sound.context) kv.sound.context.close();
        document.getElementById('kinovra').textContent = '';
        var end = document.getElementById('kinovra-ended');
        end.hidden = false;
        end.querySelector('button').focus();
    },
    // While starting, the page says what failed; afterwards the browser's
    // standard box does, and the program carries on.
    kinovra_show_error: function (text) {
        var message = UTF8ToString(text);
        if (!Module.kvStarted) return kvFail(message);
        console.error('kinovra: ' + message);
        window.alert(message);
    },
};
autoAddDeps(LibraryKinovra, '$kv');
mergeInto(LibraryManager.library, LibraryKinovra);
