// The page side of the browser back end: page elements by number, drawn
// surfaces put on canvases, the paced timer's waits, the sound, and the
// page's reports back to the program (Module._kinovra_event).
mergeInto(LibraryManager.library, {
    $kv: {
        elements: [null],
        timers: {},
        covering: [],
        sound: null,
        quit: false,
        measure: null,
        event: function (id, kind, arg) {
            if (!kv.quit) Module['_kinovra_event'](id, kind, arg | 0);
        },
        // A new element of the page, of one of the style sheet's classes.
        make: function (tag, className) {
            var e = document.createElement(tag);
            e.className = className;
            return e;
        },
        // The metrics of a font, measured on a canvas kept for it.
        metrics: function (font, text) {
            if (!kv.measure) kv.measure = document.createElement('canvas').getContext('2d');
            kv.measure.font = UTF8ToString(font);
            return kv.measure.measureText(text);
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
    },

    kinovra_window_create__deps: ['$kv'],
    kinovra_window_create: function (ownerId) {
        var id = kv.add(kv.make('div', ownerId ? 'kv-panel' : 'kv-window'), ownerId);
        if (!ownerId) {
            window.addEventListener('focus', function () { kv.event(id, 6, 0); });
        }
        return id;
    },
    kinovra_window_background__deps: ['$kv'],
    kinovra_window_background: function (id, colour) { kv.elements[id].style.backgroundColor = kv.css(colour); },
    kinovra_window_font__deps: ['$kv'],
    kinovra_window_font: function (id, font) { kv.elements[id].style.font = UTF8ToString(font); },
    kinovra_title__deps: ['$kv'],
    kinovra_title: function (id, title) {
        var text = UTF8ToString(title);
        if (kv.elements[id].className === 'kv-window') return;
        kv.elements[id].setAttribute('aria-label', text);
    },
    kinovra_document_title: function (title) { document.title = UTF8ToString(title); },
    kinovra_cover_screen__deps: ['$kv'],
    kinovra_cover_screen: function (id) {
        if (kv.covering.indexOf(id) < 0) {
            kv.covering.push(id);
            if (kv.covering.length === 1)
                window.addEventListener('resize', function () {
                    kv.covering.forEach(function (w) { kv.event(w, 7, 0); });
                });
        }
    },
    kinovra_viewport_width: function () { return document.documentElement.clientWidth; },
    kinovra_viewport_height: function () { return document.documentElement.clientHeight; },

    kinovra_geometry__deps: ['$kv'],
    // Placed by a translation: moving an element then lays nothing out anew.
    kinovra_geometry: function (id, x, y, w, h) {
        var s = kv.elements[id].style;
        s.transform = 'translate(' + x + 'px,' + y + 'px)';
        s.width = w + 'px';
        s.height = h + 'px';
    },
    kinovra_visible__deps: ['$kv'],
    kinovra_visible: function (id, on) { kv.elements[id].style.visibility = on ? '' : 'hidden'; },
    kinovra_enabled__deps: ['$kv'],
    kinovra_enabled: function (id, on) {
        var e = kv.elements[id];
        var f = kv.focusable(e) || e;
        f.disabled = !on;
        e.classList.toggle('kv-disabled', !on);
    },
    kinovra_raise__deps: ['$kv'],
    kinovra_raise: function (id) { var e = kv.elements[id]; e.parentNode.appendChild(e); },
    kinovra_stack_under__deps: ['$kv'],
    kinovra_stack_under: function (id, other) {
        var e = kv.elements[id], o = kv.elements[other];
        o.parentNode.insertBefore(e, o);
    },
    kinovra_accessible__deps: ['$kv'],
    kinovra_accessible: function (id, what, text) {
        var e = kv.elements[id];
        var target = kv.focusable(e) || e;
        var value = UTF8ToString(text);
        if (what === 0) target.setAttribute('aria-label', value);
        else if (what === 1) target.setAttribute('aria-description', value);
        else if (what === 2) target.setAttribute('role', value);
        else target.setAttribute('aria-valuetext', value);
    },
    // A window of its own becomes a panel on its new owner.
    kinovra_reparent__deps: ['$kv'],
    kinovra_reparent: function (id, ownerId) {
        var e = kv.elements[id];
        e.className = 'kv-panel';
        kv.elements[ownerId].appendChild(e);
    },
    kinovra_pointing__deps: ['$kv'],
    kinovra_pointing: function (id) { kv.elements[id].style.cursor = 'pointer'; },
    kinovra_destroy__deps: ['$kv'],
    kinovra_destroy: function (id) {
        var e = kv.elements[id];
        if (e && e.parentNode) e.parentNode.removeChild(e);
        kv.elements[id] = null;
    },

    kinovra_label_create__deps: ['$kv'],
    kinovra_label_create: function (ownerId) { return kv.add(kv.make('div', 'kv-label'), ownerId); },
    kinovra_label_text__deps: ['$kv'],
    kinovra_label_text: function (id, text) { kv.elements[id].textContent = UTF8ToString(text); },
    kinovra_label_style__deps: ['$kv'],
    kinovra_label_style: function (id, font, transparent, lineHeight) {
        var s = kv.elements[id].style;
        s.font = UTF8ToString(font);
        s.lineHeight = lineHeight + 'px';
        s.backgroundColor = transparent ? 'transparent' : '';
    },
    // Whole pixels, as the desktop's font metrics give them.
    kinovra_text_width__deps: ['$kv'],
    kinovra_text_width: function (font, text) { return Math.round(kv.metrics(font, UTF8ToString(text)).width); },
    kinovra_font_height__deps: ['$kv'],
    kinovra_font_height: function (font) {
        var m = kv.metrics(font, 'Hg');
        return Math.round(m.fontBoundingBoxAscent) + Math.round(m.fontBoundingBoxDescent);
    },

    kinovra_image_create__deps: ['$kv'],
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
            if (ev.button === 0) kv.event(id, 5, inside(ev) ? 1 : 0);
        });
        d.addEventListener('pointermove', function () { kv.event(id, 3, 0); });
        d.addEventListener('pointerleave', function () { kv.event(id, 4, 0); });
        return id;
    },
    // Pictures as data addresses: a page opened from the file system may
    // not load anything else.
    kinovra_bitmap_create: function (data, size, mime) {
        var binary = '';
        for (var i = 0; i < size; ++i) binary += String.fromCharCode(HEAPU8[data + i]);
        var list = Module.kvBitmaps || (Module.kvBitmaps = [null]);
        list.push('data:' + UTF8ToString(mime) + ';base64,' + btoa(binary));
        return list.length - 1;
    },
    kinovra_image_picture__deps: ['$kv'],
    kinovra_image_picture: function (id, bitmap) {
        var d = kv.elements[id];
        d.style.backgroundImage = bitmap ? 'url(' + Module.kvBitmaps[bitmap] + ')' : '';
    },
    kinovra_icon: function (bitmap) {
        var link = document.querySelector('link[rel=icon]') || document.head.appendChild(document.createElement('link'));
        link.rel = 'icon';
        link.href = Module.kvBitmaps[bitmap];
    },
    // The surface's bytes onto the element's canvas, only the changed box.
    kinovra_canvas_show__deps: ['$kv'],
    kinovra_canvas_show: function (id, pixels, width, height, left, top, right, bottom) {
        var e = kv.elements[id];
        var c = e.tagName === 'CANVAS' ? e : e.querySelector('canvas');
        if (!c) {
            c = document.createElement('canvas');
            e.appendChild(c);
        }
        if (c.width !== width || c.height !== height) {
            c.width = width;
            c.height = height;
            c.style.width = width + 'px';
            c.style.height = height + 'px';
            left = 0; top = 0; right = width; bottom = height;
        }
        if (right <= left || bottom <= top) return;
        var image = new ImageData(new Uint8ClampedArray(HEAPU8.buffer, pixels, width * height * 4), width, height);
        c.getContext('2d').putImageData(image, 0, 0, left, top, right - left, bottom - top);
    },
    kinovra_overlay_create__deps: ['$kv'],
    kinovra_overlay_create: function (ownerId) { return kv.add(kv.make('canvas', 'kv-overlay'), ownerId); },

    kinovra_slider_create__deps: ['$kv'],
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
                kv.event(id, 1, v);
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
            var length = vertical ? r.height : r.width, thumb = 11;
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
    kinovra_slider_value__deps: ['$kv'],
    kinovra_slider_value: function (id) { return +kv.elements[id].querySelector('input').value; },
    kinovra_slider_set__deps: ['$kv'],
    kinovra_slider_set: function (id, value) {
        var box = kv.elements[id], input = box.querySelector('input');
        if (+input.value === value) return;
        input.value = value;
        box.style.setProperty('--fill', (value - +input.min) / (+input.max - +input.min));
        kv.event(id, 1, value);
    },

    kinovra_button_create__deps: ['$kv'],
    kinovra_button_create: function (ownerId, text) {
        var b = kv.make('button', 'kv-button');
        b.type = 'button';
        b.textContent = UTF8ToString(text);
        var id = kv.add(b, ownerId);
        b.addEventListener('click', function () { kv.event(id, 2, 0); });
        return id;
    },
    kinovra_button_text__deps: ['$kv'],
    kinovra_button_text: function (id, text) { kv.elements[id].textContent = UTF8ToString(text); },

    kinovra_checkbox_create__deps: ['$kv'],
    kinovra_checkbox_create: function (ownerId, text) {
        var l = kv.make('label', 'kv-check');
        var input = document.createElement('input');
        input.type = 'checkbox';
        var span = document.createElement('span');
        span.textContent = UTF8ToString(text);
        l.appendChild(input);
        l.appendChild(span);
        return kv.add(l, ownerId);
    },
    kinovra_checkbox_checked__deps: ['$kv'],
    kinovra_checkbox_checked: function (id) { return kv.elements[id].querySelector('input').checked ? 1 : 0; },
    kinovra_checkbox_set__deps: ['$kv'],
    kinovra_checkbox_set: function (id, on) { kv.elements[id].querySelector('input').checked = !!on; },

    kinovra_tab_order__deps: ['$kv'],
    kinovra_tab_order: function (ids, count) {
        for (var i = 0; i < count; ++i) {
            var f = kv.focusable(kv.elements[HEAP32[(ids >> 2) + i]]);
            if (f) f.tabIndex = i + 1;
        }
    },
    kinovra_focus_first__deps: ['$kv'],
    kinovra_focus_first: function (id) {
        var all = Array.prototype.slice.call(kv.elements[id].querySelectorAll('[tabindex]'))
            .filter(function (f) { return f.tabIndex > 0 && !f.disabled; })
            .sort(function (a, b) { return a.tabIndex - b.tabIndex; });
        if (all.length) all[0].focus();
    },
    kinovra_restore_focus__deps: ['$kv'],
    kinovra_restore_focus: function (id) {
        var f = document.activeElement;
        if (!f || f === document.body || !kv.elements[id].contains(f) || f.disabled) return 0;
        f.focus();
        return 1;
    },

    kinovra_timer_wait__deps: ['$kv'],
    kinovra_timer_wait: function (id, ms) {
        if (kv.timers[id]) clearTimeout(kv.timers[id]);
        kv.timers[id] = setTimeout(function () { delete kv.timers[id]; kv.event(id, 8, 0); }, ms);
    },
    kinovra_timer_cancel__deps: ['$kv'],
    kinovra_timer_cancel: function (id) {
        if (kv.timers[id]) clearTimeout(kv.timers[id]);
        delete kv.timers[id];
    },

    // The sound: decoded from the program's bytes by the page's audio, after
    // the click that asked for it (browsers start audio only on a gesture).
    kinovra_sound_play__deps: ['$kv'],
    kinovra_sound_play: function (data, size) {
        var s = kv.sound || (kv.sound = {context: null, source: null, started: 0, rate: 0, frameBytes: 0, serial: 0});
        if (!s.context) {
            var Context = window.AudioContext || window.webkitAudioContext;
            if (!Context) { console.warn('kinovra.sound: no audio in this browser; the sound is not played'); return; }
            s.context = new Context();
        }
        if (s.context.state === 'suspended') s.context.resume();
        var bytes = HEAPU8.slice(data, data + size);
        var view = new DataView(bytes.buffer);
        var channels = view.getUint16(22, true), bits = view.getUint16(34, true);
        s.rate = view.getUint32(24, true);
        s.frameBytes = channels * bits / 8;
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
            console.warn('kinovra.sound: the sound is not a WAVE image the browser can play; nothing is played');
        });
    },
    kinovra_sound_stop__deps: ['$kv'],
    kinovra_sound_stop: function () {
        var s = kv.sound;
        if (!s) return;
        ++s.serial;
        if (s.source) { try { s.source.stop(); } catch (e) {} s.source = null; }
    },
    kinovra_sound_playing__deps: ['$kv'],
    kinovra_sound_playing: function () { return kv.sound && kv.sound.source ? 1 : 0; },
    kinovra_sound_consumed__deps: ['$kv'],
    kinovra_sound_consumed: function () {
        var s = kv.sound;
        if (!s || !s.source) return 0;
        return Math.floor((s.context.currentTime - s.started) * s.rate) * s.frameBytes;
    },

    kinovra_decimal_separator: function () {
        var text = (1.5).toLocaleString(navigator.language);
        return text.length > 1 ? text.charCodeAt(1) : 46;
    },

    // The cross cannot close a browser's window: the program ends in the
    // page, which says so and offers to start again.
    kinovra_quit__deps: ['$kv'],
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
});
