// The page side of the browser back end: page elements by number, laid out
// at the page's scale, drawn surfaces put on canvases, the paced timer's
// waits, the sound, and the page's reports back to the program
// (Module._kinovra_event). Codes are page_codes.h's (kvEvent, kvAccessible).
mergeInto(LibraryManager.library, {
    $kv__deps: ['$kvEvent', '$kvAccessible'],
    $kv: {
        elements: [null],
        timers: {},
        covering: [],
        sound: null,
        quit: false,
        measure: null,
        // The screen's pixels per CSS pixel.
        dpr: 1,
        event: function (id, kind, arg) {
            if (!kv.quit) Module['_kinovra_event'](id, kind, arg | 0);
        },
        // Device pixels per designed pixel.
        scale: function () { return kv.dpr; },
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
        focusable: function (element) {
            return element.querySelector('input') || (element.tagName === 'BUTTON' ? element : null);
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
        },
        // A label's or a window's text at the page's scale.
        style: function (e) {
            var f = e.kvFont;
            if (!f) return;
            var s = kv.scale() / kv.dpr;
            e.style.font = kv.font(f.pixels * s, f.bold);
            if (f.line) e.style.lineHeight = f.line * s + 'px';
        },
        // A canvas as large as its pixels, one CSS pixel per device pixel ratio.
        fitCanvas: function (c) {
            c.style.width = c.width / kv.dpr + 'px';
            c.style.height = c.height / kv.dpr + 'px';
        },
        // The screen's pixel ratio changed (a zoom, another screen): lay
        // everything out again and have the program draw its surfaces anew.
        watchScale: function () {
            kv.dpr = window.devicePixelRatio || 1;
            var query = window.matchMedia('(resolution: ' + kv.dpr + 'dppx)');
            var changed = function () {
                query.removeEventListener('change', changed);
                kv.watchScale();
                kv.elements.forEach(function (e) {
                    if (!e) return;
                    kv.place(e);
                    kv.style(e);
                    var c = e.tagName === 'CANVAS' ? e : e.querySelector('canvas');
                    if (c) kv.fitCanvas(c);
                });
                kv.event(0, kvEvent.Rescale, 0);
            };
            query.addEventListener('change', changed);
        },
    },
});

var LibraryKinovra = {
    kinovra_scale: function () { return kv.scale(); },

    kinovra_window_create: function (ownerId) {
        if (kv.elements.length === 1) kv.watchScale();
        var id = kv.add(kv.make('div', ownerId ? 'kv-panel' : 'kv-window'), ownerId);
        if (!ownerId) window.addEventListener('focus', function () { kv.event(id, kvEvent.Activate, 0); });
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
    kinovra_document_title: function (title) { document.title = UTF8ToString(title); },
    kinovra_cover_screen: function (id) {
        if (kv.covering.indexOf(id) >= 0) return;
        kv.covering.push(id);
        if (kv.covering.length === 1)
            window.addEventListener('resize', function () {
                kv.covering.forEach(function (w) { kv.event(w, kvEvent.Resize, 0); });
            });
    },
    // The browser window's size in designed pixels.
    kinovra_viewport_width: function () { return Math.floor(document.documentElement.clientWidth * kv.dpr / kv.scale()); },
    kinovra_viewport_height: function () { return Math.floor(document.documentElement.clientHeight * kv.dpr / kv.scale()); },

    kinovra_geometry: function (id, x, y, w, h) {
        var e = kv.elements[id];
        e.kvBox = {x: x, y: y, w: w, h: h};
        kv.place(e);
    },
    kinovra_visible: function (id, on) { kv.elements[id].style.visibility = on ? '' : 'hidden'; },
    kinovra_enabled: function (id, on) {
        var e = kv.elements[id];
        (kv.focusable(e) || e).disabled = !on;
        e.classList.toggle('kv-disabled', !on);
    },
    kinovra_raise: function (id) { var e = kv.elements[id]; e.parentNode.appendChild(e); },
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
        attribute[kvAccessible.ValueText] = 'aria-valuetext';
        target.setAttribute(attribute[what], UTF8ToString(text));
    },
    // A window of its own becomes a panel on its new owner.
    kinovra_reparent: function (id, ownerId) {
        var e = kv.elements[id];
        e.className = 'kv-panel';
        kv.elements[ownerId].appendChild(e);
    },
    kinovra_pointing: function (id) { kv.elements[id].style.cursor = 'pointer'; },
    kinovra_destroy: function (id) {
        var e = kv.elements[id];
        if (e && e.parentNode) e.parentNode.removeChild(e);
        kv.elements[id] = null;
    },

    kinovra_label_create: function (ownerId) { return kv.add(kv.make('div', 'kv-label'), ownerId); },
    kinovra_label_text: function (id, text) { kv.elements[id].textContent = UTF8ToString(text); },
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
        var inside = function (ev) {
            var r = d.getBoundingClientRect();
            return ev.clientX >= r.left && ev.clientX < r.right && ev.clientY >= r.top && ev.clientY < r.bottom;
        };
        d.addEventListener('pointerdown', function (ev) {
            if (ev.button === 0) d.setPointerCapture(ev.pointerId);
        });
        d.addEventListener('pointerup', function (ev) {
            if (ev.button === 0) kv.event(id, kvEvent.LeftRelease, inside(ev) ? 1 : 0);
        });
        d.addEventListener('pointermove', function () { kv.event(id, kvEvent.PointerMove, 0); });
        d.addEventListener('pointerleave', function () { kv.event(id, kvEvent.PointerLeave, 0); });
        return id;
    },
    // The program's pictures, decoded by the browser before the program
    // starts (the page's template holds them); by name, 0 if there is none.
    kinovra_picture: function (name) {
        var list = Module.kvPictures;
        var key = UTF8ToString(name);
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
    // The surface's device pixels onto the element's canvas, only the changed box.
    kinovra_canvas_show: function (id, pixels, width, height, left, top, right, bottom) {
        var e = kv.elements[id];
        var c = e.tagName === 'CANVAS' ? e : e.querySelector('canvas');
        if (!c) c = e.appendChild(document.createElement('canvas'));
        if (c.width !== width || c.height !== height) {
            c.width = width;
            c.height = height;
            kv.fitCanvas(c);
            left = 0; top = 0; right = width; bottom = height;
        }
        if (right <= left || bottom <= top) return;
        var image = new ImageData(new Uint8ClampedArray(HEAPU8.buffer, pixels, width * height * 4), width, height);
        c.getContext('2d').putImageData(image, 0, 0, left, top, right - left, bottom - top);
    },
    kinovra_overlay_create: function (ownerId) { return kv.add(kv.make('canvas', 'kv-overlay'), ownerId); },

    kinovra_slider_create: function (ownerId, vertical, min, max, value, tickEvery, page) {
        var box = kv.make('div', 'kv-slider ' + (vertical ? 'kv-vertical' : 'kv-horizontal'));
        var input = document.createElement('input');
        input.type = 'range';
        input.min = min;
        input.max = max;
        input.step = 1;
        input.value = value;
        box.appendChild(input);
        var ticks = kv.make('div', 'kv-ticks');
        for (var v = min; v <= max; v += tickEvery) {
            var t = document.createElement('i');
            t.style.setProperty('--at', (v - min) / (max - min));
            ticks.appendChild(t);
        }
        box.appendChild(ticks);
        var id = kv.add(box, ownerId);
        var last = value;
        // The groove is filled up to the thumb, as the desktop's look has it.
        var fill = function () { box.style.setProperty('--fill', (+input.value - min) / (max - min)); };
        fill();
        input.addEventListener('input', fill);
        var set = function (v) {
            v = Math.max(min, Math.min(max, v));
            input.value = v;
            fill();
            if (v !== last) {
                last = v;
                kv.event(id, kvEvent.Change, v);
            }
        };
        input.addEventListener('input', function () { set(+input.value); });
        // As a desktop track bar: Up, Left and Page Up lower the value, Down,
        // Right and Page Down raise it, whatever the orientation.
        input.addEventListener('keydown', function (ev) {
            var v = +input.value;
            var keys = {ArrowUp: v - 1, ArrowLeft: v - 1, ArrowDown: v + 1, ArrowRight: v + 1,
                        PageUp: v - page, PageDown: v + page, Home: min, End: max};
            if (!(ev.key in keys)) return;
            ev.preventDefault();
            set(keys[ev.key]);
        });
        // A press beside the thumb pages toward it, and on while held until
        // the thumb is under it; a press on the thumb drags.
        var repeat = null;
        var stop = function () { if (repeat) { clearTimeout(repeat); repeat = null; } };
        input.addEventListener('pointerdown', function (ev) {
            if (ev.button !== 0 || input.disabled) return;
            var r = input.getBoundingClientRect();
            var length = vertical ? r.height : r.width, thumb = 11 * length / (vertical ? box.kvBox.h : box.kvBox.w);
            var at = vertical ? ev.clientY - r.top : ev.clientX - r.left;
            var centre = function () { return thumb / 2 + (+input.value - min) / (max - min) * (length - thumb); };
            if (Math.abs(at - centre()) <= thumb / 2) return;
            ev.preventDefault();
            input.focus();
            input.setPointerCapture(ev.pointerId);
            var step = function () {
                var c = centre();
                if (Math.abs(at - c) <= thumb / 2) return stop();
                set(+input.value + (at < c ? -page : page));
            };
            step();
            repeat = setTimeout(function again() { step(); if (repeat) repeat = setTimeout(again, 100); }, 400);
        });
        input.addEventListener('pointerup', stop);
        input.addEventListener('pointercancel', stop);
        return id;
    },

    kinovra_button_create: function (ownerId, text) {
        var b = kv.make('button', 'kv-button');
        b.type = 'button';
        b.textContent = UTF8ToString(text);
        var id = kv.add(b, ownerId);
        b.addEventListener('click', function () { kv.event(id, kvEvent.Click, 0); });
        return id;
    },
    kinovra_button_text: function (id, text) { kv.elements[id].textContent = UTF8ToString(text); },

    kinovra_checkbox_create: function (ownerId, text) {
        var l = kv.make('label', 'kv-check');
        var input = document.createElement('input');
        input.type = 'checkbox';
        var span = document.createElement('span');
        span.textContent = UTF8ToString(text);
        l.appendChild(input);
        l.appendChild(span);
        var id = kv.add(l, ownerId);
        input.addEventListener('change', function () { kv.event(id, kvEvent.Toggle, input.checked ? 1 : 0); });
        return id;
    },

    kinovra_tab_order: function (ids, count) {
        for (var i = 0; i < count; ++i) {
            var f = kv.focusable(kv.elements[HEAP32[(ids >> 2) + i]]);
            if (f) f.tabIndex = i + 1;
        }
    },
    kinovra_focus_first: function (id) {
        var all = Array.prototype.slice.call(kv.elements[id].querySelectorAll('[tabindex]'))
            .filter(function (f) { return f.tabIndex > 0 && !f.disabled; })
            .sort(function (a, b) { return a.tabIndex - b.tabIndex; });
        if (all.length) all[0].focus();
    },
    kinovra_restore_focus: function (id) {
        var f = document.activeElement;
        if (!f || f === document.body || !kv.elements[id].contains(f) || f.disabled) return 0;
        f.focus();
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
        var s = kv.sound || (kv.sound = {context: null, source: null, started: 0, serial: 0});
        if (!s.context) {
            var Context = window.AudioContext || window.webkitAudioContext;
            if (!Context) { console.warn('kinovra.sound: no audio in this browser; the sound is not played'); return; }
            s.context = new Context();
        }
        if (s.context.state === 'suspended') s.context.resume();
        var bytes = HEAPU8.slice(data, data + size);
        var serial = ++s.serial;
        s.context.decodeAudioData(bytes.buffer).then(function (buffer) {
            if (serial !== s.serial || kv.quit) return;
            var source = s.context.createBufferSource();
            source.buffer = buffer;
            source.connect(s.context.destination);
            if (Module.kvAudioTap) source.connect(Module.kvAudioTap(s.context));
            source.onended = function () { if (s.source === source) s.source = null; };
            s.source = source;
            s.started = s.context.currentTime;
            source.start();
        }, function () {
            console.warn('kinovra.sound: the browser cannot decode the sound; nothing is played');
        });
    },
    kinovra_sound_stop: function () {
        var s = kv.sound;
        if (!s) return;
        ++s.serial;
        if (s.source) { try { s.source.stop(); } catch (e) {} s.source = null; }
    },
    kinovra_sound_playing: function () { return kv.sound && kv.sound.source ? 1 : 0; },
    kinovra_sound_played: function () {
        var s = kv.sound;
        return s && s.source ? s.context.currentTime - s.started : 0;
    },

    kinovra_decimal_separator: function () {
        var text = (1.5).toLocaleString(navigator.language);
        return text.length > 1 ? text.charCodeAt(1) : 46;
    },

    // The cross cannot close a browser's window: the program ends in the
    // page, which says so and offers to start again.
    kinovra_quit: function (code) {
        if (kv.quit) return;
        kv.quit = true;
        Object.keys(kv.timers).forEach(function (id) { clearTimeout(kv.timers[id]); });
        kv.timers = {};
        if (kv.sound && kv.sound.source) { try { kv.sound.source.stop(); } catch (e) {} }
        if (kv.sound && kv.sound.context) kv.sound.context.close();
        var root = document.getElementById('kinovra');
        root.textContent = '';
        var end = document.getElementById('kinovra-ended');
        end.hidden = false;
        end.querySelector('button').focus();
    },
    kinovra_show_error: function (text) {
        var message = UTF8ToString(text);
        console.error('kinovra: ' + message);
        window.alert(message);
    },
};
autoAddDeps(LibraryKinovra, '$kv');
mergeInto(LibraryManager.library, LibraryKinovra);
