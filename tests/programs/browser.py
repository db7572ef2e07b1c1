#!/usr/bin/env python3
"""Plays the browser build on an emulated touch phone. Screenshots are left in build/web/shots/."""

import gzip
import json
import shutil
import struct
import subprocess
import tempfile
import time
import unittest
from pathlib import Path
from urllib.parse import urlparse

from phone import Phone, Site

ROOT = Path(__file__).resolve().parents[2]
WEB = ROOT / "build" / "web"
SIDEWAYS, UPRIGHT = (720, 330), (330, 720)
COLOUR_BUTTONS = ["XRedButtonPush", "XGreenButtonPush", "XYellowButtonPush"]

# How many colours a coarse copy of the game's next frame has: one if it draws nothing.
COLOURS_DRAWN = """new Promise((resolve) => requestAnimationFrame(() => {
  const copy = new OffscreenCanvas(32, 16).getContext('2d');
  copy.drawImage(canvas, 0, 0, 32, 16);
  resolve(new Set(new Uint32Array(copy.getImageData(0, 0, 32, 16).data.buffer)).size);
}))"""
# Holds back the script of the game that the page adds, until `release()`. A page that starts again is let through.
HOLD_GAME_SCRIPT = """if (performance.getEntriesByType('navigation')[0]?.type === 'navigate') {
  const add = Element.prototype.append;
  const released = new Promise((resolve) => (self.release = resolve));
  Element.prototype.append = function (...nodes) {
    self.holding = true;
    released.then(() => add.apply(this, nodes));
  };
}"""

# Counts in `self.wasmRebuilt` the rebuilds of the game's binary that the page runs.
COUNT_BINARY_REBUILDS = """const instantiate = WebAssembly.instantiate;
WebAssembly.instantiate = async (...args) => {
  const made = await instantiate(...args);
  self.wasmRebuilt = WebAssembly.Module.customSections(made.module, 'rebuilt').length;
  return made;
};"""

# A window of the build before the one that tells the windows who plays, as a page of its own beside the game: it plays
# with `play()` and asks to play with `ask()`, and gives way when asked in its words, which `self.gaveWay` counts.
OLDER_WINDOW = """<!DOCTYPE html>
<script>
  const others = new BroadcastChannel('pellumar /data');
  self.gaveWay = 0;
  self.play = () => navigator.locks.request('pellumar /data', () => new Promise((letGo) => {
    self.playing = true;
    others.onmessage = ({data}) => data === 'play here' && (self.gaveWay++, (self.playing = false), letGo());
  })).catch(() => (self.playing = false));
  self.ask = () => (others.postMessage('play here'), self.play());
</script>"""

# A page of a game portal, or a link's preview, that shows the game in a frame that may run scripts and nothing more,
# or not even that.
PORTAL = """<!DOCTYPE html>
<meta name="viewport" content="width=device-width" />
<body style="margin: 0; background: #444; color: #fff; font: 14px sans-serif">
  <p style="margin: 4px">A game portal</p>
  <iframe sandbox="{}" src="./" style="position: fixed; top: 24px; width: 100%; height: 306px; border: 0">
  </iframe>
</body>"""


class BrowserTest(unittest.TestCase):
    # The room that the browser gives the site, in bytes, if not its own.
    quota = None

    def start(self, site, language="en-US", path="/"):
        self.site = Site(WEB / site, path)
        self.phone = Phone(SIDEWAYS, language)
        self.addCleanup(self.site.server_close)
        self.addCleanup(self.site.shutdown)
        self.addCleanup(self.phone.quit)

    def shot(self, name):
        self.phone.shot(WEB / "shots" / f"{name}.png")

    def wait_for_page_text(self, text):
        self.phone.wait_for(f'"{text}"', lambda: text in (self.phone.evaluate("document.body.innerText") or ""))

    def press_on_page(self, part):
        """Taps the middle of a part of the page around the game."""
        middle = ("(({x, y, width, height}) => [x + width / 2, y + height / 2])"
                  f"(document.getElementById('{part}').getBoundingClientRect())")
        self.phone.tap(self.phone.evaluate(middle))

    def wait_until_drawing(self):
        self.phone.wait_for("a picture", lambda: (self.phone.evaluate(COLOURS_DRAWN) or 0) > 50)

    def wait_until_kept(self):
        """Until the service worker of the page's folder has kept the files for the next start."""
        kept = ("navigator.serviceWorker.getRegistration().then((kept) => kept?.scope === new URL('.', location).href"
                " && kept.active?.state === 'activated')")
        self.phone.wait_for("the files to be kept", lambda: self.phone.evaluate(kept))

    def wait_until_settled(self):
        """Until no newer build of the page's folder is being kept, whether it ends kept or not."""
        settled = "navigator.serviceWorker.getRegistration().then((kept) => !kept?.installing)"
        self.phone.wait_for("the worker to settle", lambda: self.phone.evaluate(settled))

    def open_with_network(self, on, before_page="", beside=False, url=None):
        """Opens the site with the phone's network on or off. Off, the server answers nothing either, since the
        emulation holds back only the page's own requests."""
        self.site.offline = not on
        tab = self.phone.open("about:blank", before_page, beside)
        if self.quota:
            # It holds while the tab's session does.
            origin = "{0.scheme}://{0.netloc}".format(urlparse(self.site.url))
            self.phone.call("Storage.overrideQuotaForOrigin", origin=origin, quotaSize=self.quota)
        self.phone.call("Network.enable")
        self.phone.call("Network.emulateNetworkConditions", offline=not on, latency=0, downloadThroughput=-1,
                        uploadThroughput=-1)
        self.phone.call("Page.navigate", url=url or self.site.url)
        return tab

    def copy_of_site(self, name="probed-site"):
        """A copy of a site that a test may change, removed after the test."""
        folder = Path(self.enterContext(tempfile.TemporaryDirectory())) / name
        shutil.copytree(WEB / name, folder)
        return folder


def rebuild(folder, page=True):
    """Changes the page's script and the game's, as a new build does, or with `page` False only the game's: each adds 1
    to `self.rebuilt`, so that a start that mixed two builds counts an odd number. The game's script also counts its
    own rebuilds in `self.scriptRebuilt`, and its binary in custom sections named "rebuilt" (see
    COUNT_BINARY_REBUILDS)."""
    for name in ("words.js", "pellumar.js") if page else ("pellumar.js",):
        with open(folder / name, "a", encoding="utf-8") as script:
            script.write("\nself.rebuilt = (self.rebuilt || 0) + 1;\n")
    with open(folder / "pellumar.js", "a", encoding="utf-8") as script:
        script.write("self.scriptRebuilt = (self.scriptRebuilt || 0) + 1;\n")
    with open(folder / "pellumar.wasm", "ab") as binary:
        binary.write(b"\x00\x08\x07rebuilt")
    subprocess.run(["cmake", f"-DFOLDER={folder}", "-P", ROOT / "cmake" / "offline.cmake"], check=True)


def upload(build, folder, before=None):
    """Copies a build's files over the site's in the order of their names, as a host takes a new build file by file:
    all of them, or those before the name `before`."""
    for file in sorted(build.iterdir()):
        if before and file.name >= before:
            return
        shutil.copyfile(file, folder / file.name)


class PageTest(BrowserTest):
    """The files that players get."""

    def setUp(self):
        self.start("site")

    def test_the_download_is_at_most_15_mb_when_compressed(self):
        size = sum(len(gzip.compress(file.read_bytes())) for file in (WEB / "site").iterdir())
        print(f"The download is {size / 1e6:.1f} MB when compressed.")
        self.assertLessEqual(size, 15e6)

    def test_its_files_name_no_folder_of_the_machine_that_built_them(self):
        for folder in (ROOT, WEB):
            with self.subTest(folder):
                named = [file.name for file in (WEB / "site").iterdir() if bytes(folder) in file.read_bytes()]
                self.assertEqual(named, [])

    def test_anything_that_a_new_build_changes_gives_it_another_name(self):
        """A build's name names the cache that keeps it: a new worker of the same name would write into the cache of
        the build that plays. A change to a file, to a file's role or to the worker's source makes another name; the
        same ones make the same name and the same worker."""
        built = json.loads((WEB / "site" / "build.json").read_text())["build"]

        def append(file, text):
            with open(file, "a", encoding="utf-8") as changed:
                changed.write(text)

        def move_to_the_game(file):
            roles = file.read_text().replace(" icon.png ", " ")
            file.write_text(roles.replace("set(site_game_files ", "set(site_game_files icon.png "))

        changes = {"nothing": None,
                   "a file": lambda site, maker: append(site / "pellumar.js", "\n"),
                   "a file's role": lambda site, maker: move_to_the_game(maker / "cmake" / "site_files.cmake"),
                   "the worker's source": lambda site, maker: append(maker / "src/app/page/offline.js", "\n")}
        for change, make in changes.items():
            with self.subTest(change):
                site, maker = self.copy_of_site("site"), Path(self.enterContext(tempfile.TemporaryDirectory()))
                shutil.copytree(ROOT / "cmake", maker / "cmake")
                shutil.copytree(ROOT / "src/app/page", maker / "src/app/page")
                if make:
                    make(site, maker)
                subprocess.run(["cmake", f"-DFOLDER={site}", "-P", maker / "cmake" / "offline.cmake"], check=True)
                name = json.loads((site / "build.json").read_text())["build"]
                if make:
                    self.assertNotEqual(name, built)
                else:
                    self.assertEqual(name, built)
                    self.assertEqual((site / "offline.js").read_bytes(), (WEB / "site" / "offline.js").read_bytes())

    def test_it_is_an_app_for_the_home_screen(self):
        self.phone.open(self.site.url)
        self.wait_until_drawing()
        manifest = self.phone.call("Page.getAppManifest")
        self.assertTrue(manifest["url"], "the page links no manifest")
        self.assertEqual(manifest["errors"], [])
        app = manifest["manifest"]
        self.assertEqual([app["name"], app["display"], app["orientation"]], ["Pellumar", "kFullscreen", "LANDSCAPE"])
        theme = self.phone.evaluate("document.querySelector('meta[name=theme-color]').content")
        red, green, blue = bytes.fromhex(theme.lstrip("#"))
        self.assertEqual(app["themeColor"], f"rgba({red},{green},{blue},1)")

        sizes = []
        for icon in app["icons"]:
            png = (WEB / "site" / Path(urlparse(icon["url"]).path).name).read_bytes()
            self.assertEqual(png[:8], b"\x89PNG\r\n\x1a\n")
            sizes.append("{}x{}".format(*struct.unpack(">II", png[16:24])))
            self.assertEqual(icon["sizes"], sizes[-1])
        self.assertEqual(sizes, ["192x192", "512x512"])
        self.assertEqual(self.phone.call("Page.getInstallabilityErrors")["installabilityErrors"], [])

    def test_a_progress_bar_shows_while_it_loads(self):
        self.phone.open("about:blank")
        self.phone.call("Network.enable")
        self.phone.call("Network.emulateNetworkConditions", offline=False, latency=20, downloadThroughput=2e6,
                        uploadThroughput=1e5)
        self.phone.call("Page.navigate", url=self.site.url)
        loaded = "(({value, max, hidden}) => hidden ? 0 : value / max)(element('progress'))"
        self.phone.wait_for("a quarter", lambda: (self.phone.evaluate(loaded) or 0) > 0.25)
        self.assertLess(self.phone.evaluate(loaded), 1)
        self.shot("loading")

    def test_trouble_gives_a_plain_message(self):
        self.phone.open(self.site.url, "HTMLCanvasElement.prototype.getContext = () => null")
        self.wait_for_page_text("needs WebGL 2")
        self.shot("no_webgl")

        # A host that has lost a file still answers: the network is not to blame.
        lost, gone = "copy of the game on this site is incomplete", "could not be downloaded. Check your connection"
        faults = [(f"{file} not found", {"missing": {file}}, lost)
                  for file in ("pellumar.data", "pellumar.js", "page.js", "words.js", "page.css")]
        faults += [("the host's own page for pellumar.data", {"missing": {"pellumar.data"}, "missing_page": True},
                    lost),
                   ("the connection lost for pellumar.wasm", {"dropped": {"pellumar.wasm"}}, gone)]
        for fault, host, words in faults:
            with self.subTest(fault):
                # A phone of its own, which has kept nothing of a start before.
                self.start("site")
                for setting, value in host.items():
                    setattr(self.site, setting, value)
                self.phone.open(self.site.url)
                self.wait_for_page_text(words)
                self.shot("trouble_" + "_".join(fault.replace(".", " ").replace("'", "").split()))

    def test_the_bar_follows_the_bytes_on_hosts_that_compress(self):
        """The bar is near the share of the game's bytes that the host has sent, and full only once it has sent all.
        A file's bytes compress by more in some places than in others, so the share of what is sent over the wire
        may run behind or ahead of it."""
        game_files = ("pellumar.js", "pellumar.wasm", "pellumar.data")
        bar = "(({value, max, hidden}) => (hidden ? null : value / max))(element('progress'))"
        size = sum((WEB / "site" / name).stat().st_size for name in game_files)
        for compress in ("length", "stream"):
            with self.subTest(compress):
                # A phone of its own, whose page no worker serves yet.
                self.start("site")
                self.site.compress, self.site.rate = compress, 3e6
                packed = sum(len(piece) for name in game_files for piece, _ in self.site.gzipped(WEB / "site" / name))
                self.site.sent.clear()
                self.site.sent_unpacked.clear()
                sent = lambda: sum(self.site.sent_unpacked[name] for name in game_files) / size
                over_the_wire = lambda: sum(self.site.sent[name] for name in game_files) / packed
                self.phone.open(self.site.url)
                seen = []
                deadline = time.monotonic() + 60
                while (before := sent()) < 1:
                    self.assertLess(time.monotonic(), deadline, "the download does not end")
                    share = self.phone.evaluate(bar)
                    if share is not None:
                        seen.append((before, share, sent(), over_the_wire()))
                    time.sleep(0.1)
                print(f"With {compress}, the bar's share against the share of the files' bytes sent before and after "
                      "it was read, and of the bytes over the wire:",
                      ", ".join(f"{share:.2f} ({before:.2f}-{after:.2f}, {wire:.2f})"
                                for before, share, after, wire in seen[::5]))
                self.assertGreater(len(seen), 10)
                for before, share, after, _ in seen:
                    self.assertLessEqual(share, after + 0.02)
                    self.assertGreaterEqual(share, before - 0.1)
                    if after < 1:
                        self.assertLess(share, 1)
                self.wait_until_drawing()

    def test_it_plays_with_blocked_storage_and_without_a_service_worker(self):
        blocked = "indexedDB.open = () => { throw new DOMException('', 'SecurityError'); };"
        # A browser that blocks storage refuses the worker; on plain http from another host there is none.
        refused = "Promise.reject(new DOMException('', 'SecurityError'))"
        for no_worker in (f"ServiceWorkerContainer.prototype.register = () => {refused}",
                          "delete Navigator.prototype.serviceWorker"):
            with self.subTest(no_worker):
                self.phone.open(self.site.url, blocked + no_worker)
                self.wait_for_page_text("blocks storage")
                self.wait_until_drawing()
                self.assertEqual(self.phone.errors, [])
        self.shot("no_storage")


class PlayTest(BrowserTest):
    def look(self):
        nothing = {"texts": [], "buttons": {}, "frame": 0, "damage": 0}
        return self.phone.evaluate("running && (game._Look(), game.seen)") or nothing

    def wait_for_button(self, name):
        self.phone.wait_for(name, lambda: name in self.look()["buttons"])

    def press(self, name):
        self.wait_for_button(name)
        self.phone.tap(self.look()["buttons"][name])

    def wait_for_text(self, text):
        self.phone.wait_for(f'"{text}"', lambda: text in self.look()["texts"])

    def assert_stands_still(self):
        time.sleep(0.5)
        frame = self.look()["frame"]
        time.sleep(1)
        self.assertEqual(self.look()["frame"], frame)
        self.assertEqual(self.phone.evaluate("game.audioContext().state"), "suspended")

    def assert_goes_on(self):
        frame = self.look()["frame"]
        self.phone.wait_for("the next frames", lambda: self.look()["frame"] > frame + 10)
        self.assertEqual(self.phone.evaluate("game.audioContext().state"), "running")

    def land_a_hit(self):
        """Gets past the dialogue, the offer and the tutorial, then drums on the colours with two thumbs."""
        turn = 0

        def step():
            nonlocal turn
            seen = self.look()
            for name in ("SpeedWrite", "DialogueEndButton", "DisMissTheAds", "SkipTutorialButton"):
                if name in seen["buttons"]:
                    self.phone.tap(seen["buttons"][name])
                    return False
            if COLOUR_BUTTONS[0] in seen["buttons"]:
                turn += 1
                # The thumb that comes down first rests on the stage: only the second can land the hit.
                self.phone.tap((SIDEWAYS[0] / 2, SIDEWAYS[1] / 2), seen["buttons"][COLOUR_BUTTONS[turn % 3]])
            return turn > 0 and seen["damage"] > 0

        self.phone.wait_for("a hit", step, seconds=400)

    def test_a_first_start_a_battle_and_a_return(self):
        self.start("probed-site", "de-DE")
        self.phone.open(self.site.url)
        self.press("AcceptConsent")
        self.phone.wait_for("sound", lambda: self.phone.evaluate("game.audioContext().state") == "running")
        self.wait_for_text("Jetzt spielen")

        self.wait_for_button("LihatIklanUntukTambahSpin")
        earned = self.look()["shards"] + 5
        self.press("LihatIklanUntukTambahSpin")
        self.press("CloseAdvert")
        self.wait_for_text(str(earned))
        self.shot("front_page")

        self.press("QuickPlayNow")
        self.land_a_hit()
        self.shot("battle")
        self.assertEqual(self.phone.evaluate("[scrollX, scrollY, visualViewport.scale]"), [0, 0, 1])

        self.phone.hold(UPRIGHT)
        self.wait_for_page_text("Dreh dein Handy")
        self.assert_stands_still()
        self.shot("upright")
        self.phone.hold(SIDEWAYS)

        self.phone.evaluate("var graphics = canvas.getContext('webgl2').getExtension('WEBGL_lose_context');"
                            "graphics.loseContext()")
        self.assert_stands_still()
        self.phone.evaluate("graphics.restoreContext()")
        self.wait_until_drawing()

        self.phone.hide()
        self.assertEqual(self.phone.evaluate("document.visibilityState"), "hidden")
        self.assert_stands_still()
        self.phone.show()
        self.assert_goes_on()

        self.phone.evaluate("history.back()")
        self.wait_for_button("ContinueGame")
        self.shot("paused")

        # The banner pays a shard at each start, so the wallet may have grown.
        self.phone.call("Page.reload")
        self.wait_for_button("QuickPlayNow")
        self.assertGreaterEqual(self.look()["shards"], earned)

        self.phone.open(self.site.url)
        self.wait_for_button("QuickPlayNow")
        self.assertGreaterEqual(self.look()["shards"], earned)
        self.phone.tap((SIDEWAYS[0] / 2, 5))
        self.phone.evaluate("history.back()")
        self.press("ExitThisApp")
        self.wait_for_page_text("Neu starten")
        self.shot("quit")

        self.press_on_page("again")
        self.wait_for_button("QuickPlayNow")
        self.assertGreaterEqual(self.look()["shards"], earned)
        self.assertEqual(self.phone.errors, [])

    def earn(self):
        """Watches an advert for 5 shards, and gives back what the wallet then holds."""
        self.wait_for_button("LihatIklanUntukTambahSpin")
        earned = self.look()["shards"] + 5
        self.press("LihatIklanUntukTambahSpin")
        self.press("CloseAdvert")
        self.wait_for_text(str(earned))
        return earned

    def wait_for_its_turn(self):
        """Until the tab says that the game plays in another window, and offers a button to play here."""
        self.wait_for_page_text("The game is open in another window.")
        button = self.phone.evaluate("(({x, y, width, height}) => [element('again').innerText, x + width / 2, "
                                     "y + height / 2, height])(element('again').getBoundingClientRect())")
        self.assertEqual(button[0], "Play here")
        self.assertGreaterEqual(button[3], 48)
        self.assertFalse(self.phone.evaluate("running"))
        return button[1:3]

    def open_beside_a_window_that_plays(self):
        """A window that plays and has earned, and a second beside it that offers to play there. Gives back both tabs,
        the shards earned, and where the second's button is."""
        first = self.phone.open(self.site.url)
        self.press("AcceptConsent")
        earned = self.earn()
        second = self.phone.open(self.site.url, beside=True)
        return first, second, earned, self.wait_for_its_turn()

    def take_turn(self):
        """Until the game plays in this tab, taken from another tab where that one plays."""
        offered = "!running && !element('again').hidden && element('message').textContent === words.elsewhere"

        def playing():
            return "QuickPlayNow" in self.look()["buttons"]

        self.phone.wait_for("the game, or the button to play here", lambda: playing() or self.phone.evaluate(offered))
        if not playing():
            self.phone.tap(self.wait_for_its_turn())
        self.wait_for_button("QuickPlayNow")

    def test_one_window_plays_at_a_time(self):
        """Every window of the game on a host keeps the same save, so a second tab plays only once the first has stored
        what it has and stopped, and each takes its turn back from the other."""
        self.start("probed-site")
        first, second, _, play_here = self.open_beside_a_window_that_plays()
        self.shot("another_window")

        # The first tab's last store is slow, and the second loads the save only once it is done.
        self.phone.switch_to(first)
        self.phone.evaluate("var store = game.syncStorage;"
                            "game.syncStorage = (load) => new Promise((wait) => setTimeout(wait, 2000)).then(() => "
                            "store(load))")
        earned = self.earn()
        self.phone.switch_to(second)
        self.phone.tap(play_here)
        self.wait_for_button("QuickPlayNow")
        self.assertGreaterEqual(self.look()["shards"], earned)
        earned = self.earn()

        # In front again, the first tab stands still.
        self.phone.switch_to(first)
        play_here = self.wait_for_its_turn()
        frame = "game._Look(), game.seen.frame"
        stood_at = self.phone.evaluate(frame)
        time.sleep(1)
        self.assertEqual(self.phone.evaluate(frame), stood_at)
        self.shot("gave_way")
        self.phone.tap(play_here)
        self.wait_for_button("QuickPlayNow")
        self.assertGreaterEqual(self.look()["shards"], earned)
        self.phone.switch_to(second)
        self.wait_for_its_turn()

        self.phone.switch_to(first)
        earned = self.earn()
        self.phone.call("Page.reload")
        self.wait_for_button("QuickPlayNow")
        self.assertGreaterEqual(self.look()["shards"], earned)
        self.assertEqual(self.phone.errors, [])

    def slow_the_next_stores(self):
        """Holds each store of the tab in front back by 2 s."""
        self.phone.evaluate("var store = game.syncStorage;"
                            "game.syncStorage = (load) => new Promise((wait) => setTimeout(wait, 2000)).then(() => "
                            "store(load))")

    def test_a_window_that_is_frozen_or_hangs_never_holds_the_game(self):
        """A phone freezes a window in the background, and a window may hang: one that asks to play takes the game
        from it within a few seconds, with all that it had stored. Once the other runs again, the store that it still
        had to make is refused, since it would overwrite the save of the window that plays now, and it offers to play
        there."""
        # Hangs until the host says otherwise, so that it ends only once the other window has stored what it earned.
        hang = ("setTimeout(() => { const ask = new XMLHttpRequest(); do { ask.open('GET', '/hangs', false); "
                "ask.send(); } while (ask.responseText === 'yes'); })")
        for stuck in ("frozen", "hung"):
            with self.subTest(stuck):
                self.start("probed-site")
                first, second, earned, play_here = self.open_beside_a_window_that_plays()

                self.phone.switch_to(first)
                self.slow_the_next_stores()
                self.earn()
                if stuck == "frozen":
                    self.phone.call("Page.setWebLifecycleState", state="frozen")
                else:
                    self.site.pages["/hangs"] = "yes"
                    self.phone.evaluate(hang)
                self.phone.switch_to(second)
                pressed = time.monotonic()
                self.phone.tap(play_here)
                self.phone.wait_for("the game", lambda: self.phone.evaluate("element('cover').hidden"), seconds=30)
                shown = time.monotonic() - pressed
                self.wait_for_button("QuickPlayNow")
                print(f"With the playing window {stuck}, the other showed the game {shown:.1f} s after Play here, and "
                      f"its front page {time.monotonic() - pressed:.1f} s after.")
                self.assertLess(shown, 8)
                self.assertGreaterEqual(self.look()["shards"], earned)
                self.earn()
                earned = self.earn()

                self.phone.switch_to(first)
                if stuck == "frozen":
                    self.phone.call("Page.setWebLifecycleState", state="active")
                else:
                    self.site.pages["/hangs"] = "no"
                self.wait_for_its_turn()
                self.shot(f"taken_from_{stuck}")
                # The store that it held back comes 2 s after it runs again.
                time.sleep(3)
                self.phone.switch_to(second)
                self.phone.call("Page.reload")
                self.wait_for_button("QuickPlayNow")
                self.assertGreaterEqual(self.look()["shards"], earned)
                self.assertEqual(self.phone.errors, [])

    def test_a_window_whose_turn_is_taken_while_it_loads_the_save_never_starts(self):
        """A window that is frozen while it loads the save, once the other has given way to it, has its turn taken by
        the next to ask: it wakes to offer its button in place of starting the game beside the one that plays."""
        self.start("probed-site")
        first, second, earned, play_here = self.open_beside_a_window_that_plays()
        self.phone.evaluate("var load = game.syncStorage;"
                            "game.syncStorage = (loads) => loads ? ((self.loadsSave = true), new Promise((wait) => "
                            "setTimeout(wait, 3000)).then(() => load(true))) : load(false)")
        self.phone.tap(play_here)
        self.phone.wait_for("the load", lambda: self.phone.evaluate("self.loadsSave"))
        self.phone.call("Page.setWebLifecycleState", state="frozen")

        self.phone.switch_to(first)
        self.phone.tap(self.wait_for_its_turn())
        self.wait_for_button("QuickPlayNow")
        self.assertGreaterEqual(self.look()["shards"], earned)
        earned = self.earn()

        self.phone.switch_to(second)
        self.phone.call("Page.setWebLifecycleState", state="active")
        # Past the end of its load.
        time.sleep(4)
        self.assertFalse(self.phone.evaluate("running"))
        self.phone.tap(self.wait_for_its_turn())
        self.wait_for_button("QuickPlayNow")
        self.assertGreaterEqual(self.look()["shards"], earned)
        self.phone.switch_to(first)
        self.wait_for_its_turn()
        self.assertEqual(self.phone.errors, [])

    def turn_states(self, tabs):
        """What each tab offers, seen without putting it in front: the game, its button to play here, or neither, as
        while it starts again."""
        seen = {}
        for tab in tabs:
            self.phone.switch_to(tab, front=False)
            seen[tab] = self.phone.evaluate("running ? 'game' : !element('again').hidden && "
                                            "element('again').textContent === words.playHere ? 'button' : 'neither'")
            seen[tab] = seen[tab] or "neither"
        return seen

    def wait_for_one_to_play(self, tabs):
        """Until one of the tabs plays; each of the others must then offer its button within 2 s. Gives back the one
        that plays, in front at its front page."""
        self.phone.wait_for("a window to play", lambda: "game" in self.turn_states(tabs).values())
        changed = time.monotonic()
        settled = ["button"] * (len(tabs) - 1) + ["game"]
        self.phone.wait_for("the others' buttons", lambda: sorted(self.turn_states(tabs).values()) == settled,
                            seconds=2)
        print(f"Every other window offered its button {time.monotonic() - changed:.2f} s after the game changed hands.")
        playing = next(tab for tab, state in self.turn_states(tabs).items() if state == "game")
        self.phone.switch_to(playing)
        self.wait_for_button("QuickPlayNow")
        return playing

    def test_no_press_of_play_here_is_lost(self):
        """Of windows that press Play here at once, or one a second after another while the playing window stores,
        one plays and the others offer their buttons again; and the window that gave way takes the game back when it
        presses, not one behind it."""
        self.start("probed-site")
        first = self.phone.open(self.site.url)
        self.press("AcceptConsent")
        self.earn()
        tabs = [first]
        buttons = {}
        for _ in range(2):
            tabs.append(self.phone.open(self.site.url, beside=True))
            buttons[tabs[-1]] = self.wait_for_its_turn()

        def press(tab):
            self.phone.switch_to(tab)
            self.phone.tap(buttons[tab])

        self.phone.switch_to(first)
        self.slow_the_next_stores()
        earned = self.earn()
        press(tabs[1])
        time.sleep(1)
        press(tabs[2])
        playing = self.wait_for_one_to_play(tabs)
        self.assertGreaterEqual(self.look()["shards"], earned)
        earned = self.earn()

        self.phone.switch_to(first)
        buttons[first] = self.wait_for_its_turn()
        press(first)
        self.assertEqual(self.wait_for_one_to_play(tabs), first)
        self.assertGreaterEqual(self.look()["shards"], earned)
        earned = self.earn()

        others = [tab for tab in tabs if tab != first]
        for tab in others:
            self.phone.switch_to(tab)
            buttons[tab] = self.wait_for_its_turn()
        for tab in others:
            press(tab)
        playing = self.wait_for_one_to_play(tabs)
        self.assertIn(playing, others)
        self.assertGreaterEqual(self.look()["shards"], earned)
        self.phone.switch_to(next(tab for tab in others if tab != playing))
        self.shot("pressed_at_once")
        self.assertEqual(self.phone.errors, [])

    def test_a_window_of_the_build_before_takes_its_turn_with_this_one(self):
        """The installed app may still run the build before while a tab runs this one: each gives way when the other
        asks, and none has its turn taken, since the older one's stores would not check it."""
        self.start("probed-site")
        self.site.pages["/older.html"] = OLDER_WINDOW
        older = self.phone.open(self.site.url + "older.html")
        self.phone.wait_for("the older window", lambda: self.phone.evaluate("typeof play === 'function'"))
        self.phone.evaluate("void play()")
        self.phone.wait_for("the older window to play", lambda: self.phone.evaluate("self.playing"))
        game = self.phone.open(self.site.url, beside=True)
        self.phone.tap(self.wait_for_its_turn())
        self.press("AcceptConsent")
        self.phone.switch_to(older, front=False)
        self.assertEqual(self.phone.evaluate("[self.gaveWay, self.playing]"), [1, False])

        self.phone.evaluate("void ask()")
        self.phone.wait_for("the older window to play", lambda: self.phone.evaluate("self.playing"), seconds=10)
        self.phone.switch_to(game)
        self.wait_for_its_turn()
        self.assertEqual(self.phone.errors, [])

    def test_clearing_the_sites_data_while_it_plays_says_so(self):
        self.start("probed-site")
        self.phone.open(self.site.url)
        self.press("AcceptConsent")
        self.earn()
        origin = "{0.scheme}://{0.netloc}".format(urlparse(self.site.url))
        self.phone.call("Storage.clearDataForOrigin", origin=origin, storageTypes="all")
        self.earn()
        self.wait_for_page_text("This site's data has been cleared: your progress will be lost when you leave.")
        self.assertNotIn("blocks storage", self.phone.evaluate("document.body.innerText"))
        self.shot("data_cleared")
        self.assertEqual(self.phone.errors, [])

    def test_it_plays_in_a_sandboxed_frame(self):
        """Where the frame may not reach the worker or storage, reading them throws: the game plays without them. The
        frame's origin is none, so the host must let any origin read the files, as many do."""
        self.start("probed-site")
        self.site.pages["/portal.html"] = PORTAL.format("allow-scripts")
        self.site.open_to_all = True
        self.phone.open(self.site.url + "portal.html")
        self.phone.enter_frame()
        self.wait_for_page_text("blocks storage")
        self.wait_for_button("AcceptConsent")
        self.phone.leave_frame()
        self.shot("sandboxed_frame")
        self.assertEqual(self.phone.errors, [])

    def test_a_frame_that_may_not_load_the_game_says_why(self):
        """A frame without an origin, on a host that does not let other origins read its files, gives the game's own
        address; a frame without scripts says that the game needs them, and shows no bar."""
        self.start("site")
        shown = ("[...document.querySelectorAll('#cover > *')].filter((part) => part.checkVisibility())"
                 ".map((part) => part.id || part.localName)")
        for sandbox, words, parts in (
                ("allow-scripts", "cannot be loaded inside this frame", ["img", "message", "address"]),
                ("", "needs JavaScript", ["img", "message"])):
            with self.subTest(sandbox=sandbox):
                self.site.pages["/portal.html"] = PORTAL.format(sandbox)
                self.phone.open(self.site.url + "portal.html")
                self.phone.enter_frame()
                self.wait_for_page_text(words)
                self.assertEqual(self.phone.evaluate(shown), parts)
                if parts[-1] == "address":
                    self.assertEqual(self.phone.evaluate("element('address').textContent"), self.site.url)
                self.phone.leave_frame()
                self.shot(f"frame_{sandbox or 'without_scripts'}")
        self.assertEqual(self.phone.errors, [])

    def test_it_plays_at_a_folders_address_without_its_slash(self):
        """Served there, the page's files would be looked for one folder up. Where the host sends the address with the
        slash to the one without, which it does first here, before a worker keeps the address with the slash, the page
        stays there."""
        self.start("probed-site", path="/games/pellumar/")
        for slash, address in (("dropped", "/games/pellumar"), ("optional", "/games/pellumar/")):
            with self.subTest(slash):
                self.site.slash = slash
                self.phone.open(self.site.url.rstrip("/"))
                self.wait_for_button("AcceptConsent")
                self.assertEqual(self.phone.evaluate("location.pathname"), address)
                self.shot(f"slash_{slash}")
        self.assertEqual(self.phone.errors, [])

    def test_two_copies_on_one_host_keep_their_own_builds(self):
        """The browser keeps caches for a host, not for a folder: here a release, and a trial copy in a folder inside
        it, which is the harder case to tell apart."""
        release, trial = self.copy_of_site(), self.copy_of_site()
        rebuild(trial)
        self.start(release, path="/pellumar/")
        urls = {"release": self.site.url, "trial": self.site.serve(trial, "/pellumar/trial/")}
        self.open_with_network(True, url=urls["release"])
        self.press("AcceptConsent")
        self.wait_for_button("QuickPlayNow")
        self.wait_until_kept()
        # The consent is stored for the host, so the trial does not ask again. Until the trial's own worker keeps it,
        # the release's serves it, and lets its requests through: the trial's first start still moves each byte once.
        self.site.sent.clear()
        self.open_with_network(True, url=urls["trial"])
        self.wait_for_button("QuickPlayNow")
        self.wait_until_kept()
        self.assertLessEqual(self.site.sent["all"], 1.1 * sum(file.stat().st_size for file in trial.iterdir()))

        def both_play_offline(rebuilt):
            for copy, url in urls.items():
                with self.subTest(copy, rebuilt=rebuilt[copy]):
                    self.open_with_network(False, url=url)
                    self.wait_for_button("QuickPlayNow")
                    self.assertEqual(self.phone.evaluate("self.rebuilt || 0"), rebuilt[copy])

        both_play_offline({"release": 0, "trial": 2})
        # A new trial build drops the trial's old one, and only that.
        rebuild(trial)
        self.open_until_rebuilt(4, url=urls["trial"])
        both_play_offline({"release": 0, "trial": 4})
        self.assertEqual(len(self.phone.evaluate("caches.keys()")), 2)
        self.assertEqual(self.phone.errors, [])

    def keep_a_first_start(self):
        self.open_with_network(True)
        self.press("AcceptConsent")
        self.wait_for_button("QuickPlayNow")
        self.wait_until_kept()

    def rebuilt(self):
        return self.phone.evaluate("self.rebuilt || 0")

    def open_until_rebuilt(self, rebuilt, url=None, beside=False):
        """Starts online until the build that counts `rebuilt` runs: at the first start, or the next, since a start
        looks only briefly for a newer build. Each start runs one build whole. A start beside the other tabs closes the
        one before, which would be playing."""
        tab = None
        for start in range(2):
            if beside and tab:
                self.phone.close(tab)
            tab = self.open_with_network(True, url=url, beside=beside)
            if beside:
                self.take_turn()
            else:
                self.wait_for_button("QuickPlayNow")
            self.assertEqual(self.rebuilt() % 2, 0, "a start mixed two builds")
            if self.rebuilt() == rebuilt:
                return start + 1
        self.fail(f"the new build did not take over: it counts {self.rebuilt()}")

    def test_a_first_start_moves_each_byte_once(self):
        """On a host that forbids caching, the worker keeps what the page has downloaded."""
        self.start("probed-site")
        size = sum(file.stat().st_size for file in (WEB / "probed-site").iterdir())
        self.keep_a_first_start()
        moved = self.site.sent["all"]
        print(f"A first start moved {moved / 1e6:.2f} MB for a site of {size / 1e6:.2f} MB, until the build was kept.")
        self.assertLessEqual(moved, 1.1 * size)

    def test_a_first_download_that_stalls_says_so(self):
        """The host stops answering in the middle of the game's data, and answers again after "Start again", which
        downloads only what did not come whole."""
        self.start("probed-site")
        data = (WEB / "probed-site" / "pellumar.data").stat().st_size
        self.site.stops_at = {"pellumar.data": data // 2}
        self.phone.open(self.site.url)
        self.wait_for_page_text("The download has stopped. Check your connection.")
        waited = time.monotonic() - self.site.stopped_at
        print(f"The message came {waited:.1f} s after the download stopped.")
        self.assertLess(waited, 30)
        self.shot("stalled")
        sent = self.site.sent.copy()
        self.site.resume()
        self.press_on_page("again")
        self.wait_for_button("AcceptConsent")
        again = [self.site.sent[name] - sent[name] for name in ("pellumar.js", "pellumar.wasm", "pellumar.data")]
        self.assertEqual(again, [0, 0, data])
        self.assertEqual(self.phone.errors, [])

    def test_a_host_that_lost_a_home_screen_file_still_starts_offline(self):
        for host_page in (False, True):
            with self.subTest("the host's own page" if host_page else "not found"):
                self.start("probed-site")
                self.site.missing, self.site.missing_page = {"manifest.webmanifest"}, host_page
                self.keep_a_first_start()
                self.open_with_network(False)
                self.wait_for_button("QuickPlayNow")
                self.assertEqual(self.phone.errors, [])

    def test_files_kept_for_a_year_on_the_way_never_pair_two_builds(self):
        """The first visit ends while the game's binary comes, with the game's script in the browser's cache and no
        worker yet; then the host puts up another build."""
        folder = self.copy_of_site()
        self.start(folder)
        self.site.cache_control = "max-age=31536000, immutable"
        self.site.stops_at = {"pellumar.wasm": 100_000}
        script = (folder / "pellumar.js").stat().st_size
        self.phone.open(self.site.url)
        self.phone.wait_for("the game's script",
                            lambda: self.site.stopped_at and self.site.sent["pellumar.js"] == script)
        time.sleep(0.5)
        self.phone.open("about:blank")
        rebuild(folder)
        self.site.resume()

        self.phone.open(self.site.url, COUNT_BINARY_REBUILDS)
        self.wait_for_button("AcceptConsent")
        self.assertEqual(self.phone.evaluate("[self.scriptRebuilt || 0, self.wasmRebuilt]"), [1, 1])
        self.assertEqual(self.phone.errors, [])

    def wait_for_the_game(self):
        """Until the game's front page, or the consent that comes before it at a first start."""
        self.phone.wait_for("the game", lambda: {"AcceptConsent", "QuickPlayNow"} & self.look()["buttons"].keys())

    def test_a_start_while_the_host_takes_a_new_build_plays_it_once_the_host_has_all(self):
        """The host takes a new build file by file in the order of their names, so for a while its list is the new
        build's while the game's script and binary, and the page's words where they changed, are the old ones, and it
        says to keep each file for a year. A start in between says that the copy is incomplete; once the host has all
        of it, Start again plays the new build, and so does every start after, also behind a cache that keeps the
        first answer for each path whatever its query. Where a worker keeps the old build, that one plays until the new
        one takes over."""
        count = "[self.scriptRebuilt || 0, self.wasmRebuilt]"
        for case, page, kept, keyed_by_path in (("the game's files", False, False, False),
                                                ("the page's files too", True, False, False),
                                                ("behind a cache that keys by path", False, False, True),
                                                ("a kept build", False, True, False)):
            with self.subTest(case):
                folder, new = self.copy_of_site(), self.copy_of_site()
                rebuild(new, page)
                self.start(folder)
                self.site.cache_control = "max-age=31536000, immutable"
                self.site.keyed_by_path = {} if keyed_by_path else None
                if kept:
                    self.keep_a_first_start()
                upload(new, folder, before="pellumar.js")
                self.open_with_network(True, COUNT_BINARY_REBUILDS)
                if kept:
                    self.wait_for_button("QuickPlayNow")
                    self.wait_until_settled()
                    self.assertEqual(self.phone.evaluate(count), [0, 0])
                else:
                    self.wait_for_page_text("copy of the game on this site is incomplete")
                    self.shot("during_an_upload" + "_with_the_page" * page)
                upload(new, folder)
                if not kept:
                    self.press_on_page("again")
                    self.wait_for_the_game()
                    self.assertEqual(self.phone.evaluate(count), [1, 1])
                for start in range(2):
                    self.open_with_network(True, COUNT_BINARY_REBUILDS)
                    self.wait_for_the_game()
                    if self.phone.evaluate(count) == [1, 1]:
                        break
                self.assertEqual(self.phone.evaluate(count), [1, 1])
                self.assertEqual(self.phone.errors, [])

    def test_start_again_takes_the_pages_own_files_afresh(self):
        """A host that has lost one of the page's own files, as while it takes a new build, answers with a page of its
        own, which it says to keep for a year. Once the host has the file again, Start again plays."""
        for name in ("page.js", "words.js", "page.css"):
            with self.subTest(name):
                self.start("probed-site")
                self.site.cache_control = "max-age=31536000, immutable"
                self.site.missing, self.site.missing_page = {name}, True
                self.phone.open(self.site.url)
                self.wait_for_page_text("copy of the game on this site is incomplete")
                self.site.missing = set()
                self.phone.errors.clear()
                self.press_on_page("again")
                self.wait_for_the_game()
                self.assertEqual(self.phone.errors, [])

    def test_a_page_that_no_worker_serves_runs_the_game_of_its_own_build(self):
        """Where no worker serves the page, as on plain http from another host or after a first visit that ended
        before the game, the browser keeps the page's own files for a year, as the host says; then the host puts up a
        new build."""
        no_worker = "delete Navigator.prototype.serviceWorker"
        for visit in ("without a worker", "that stalled"):
            with self.subTest(visit):
                folder = self.copy_of_site()
                self.start(folder)
                self.site.cache_control = "max-age=31536000, immutable"
                if visit == "without a worker":
                    self.phone.open(self.site.url, no_worker)
                    self.wait_for_button("AcceptConsent")
                else:
                    self.site.stops_at = {"pellumar.data": 1_000_000}
                    self.phone.open(self.site.url)
                    self.phone.wait_for("the download to stop", lambda: self.site.stopped_at)
                    self.phone.open("about:blank")
                    self.site.resume()
                rebuild(folder)
                # The start that finds the page of another build starts again at an address of its own; the next start
                # at the page's address finds the new page there.
                for start in ("the first", "the next"):
                    self.phone.open(self.site.url, no_worker if visit == "without a worker" else "")
                    self.wait_for_button("AcceptConsent")
                    self.assertEqual(self.rebuilt(), 2, start)
                    self.assertEqual(self.phone.evaluate("location.href"), self.site.url, start)
                opened = self.phone.evaluate("performance.getEntriesByType('navigation')[0].name")
                self.assertEqual(opened, self.site.url, "the next start started again")
                self.assertEqual(self.phone.errors, [])

    def test_an_update_downloads_only_what_changed(self):
        """A new build whose game data is as the kept build's takes it from there: an update moves about the size of
        the files that changed, of the game alone or of the page too."""
        folder = self.copy_of_site()
        self.start(folder)
        size = sum(file.stat().st_size for file in folder.iterdir())
        self.keep_a_first_start()
        for update, page in enumerate((False, True), 1):
            with self.subTest("the page too" if page else "the game's script and binary"):
                before = {file.name: file.read_bytes() for file in folder.iterdir()}
                rebuild(folder, page)
                changed = sum(file.stat().st_size for file in folder.iterdir()
                              if file.read_bytes() != before[file.name])
                self.site.sent.clear()
                for start in range(2):
                    self.open_with_network(True)
                    self.wait_for_button("QuickPlayNow")
                    if self.phone.evaluate("self.scriptRebuilt || 0") == update:
                        break
                self.assertEqual(self.phone.evaluate("self.scriptRebuilt || 0"), update)
                self.wait_until_settled()
                moved = self.site.sent["all"]
                print(f"An update of {changed / 1e6:.2f} MB of changed files moved {moved / 1e6:.2f} MB, for a site "
                      f"of {size / 1e6:.2f} MB.")
                self.assertEqual(self.site.sent["pellumar.data"], 0)
                self.assertLessEqual(moved, 1.1 * changed)
                self.open_with_network(False)
                self.wait_for_button("QuickPlayNow")
                self.assertEqual(self.phone.evaluate("self.scriptRebuilt || 0"), update)
        self.assertEqual(self.phone.errors, [])

    def test_a_kept_build_starts_at_once_on_a_network_that_stalls(self):
        folder = self.copy_of_site()
        self.start(folder)
        self.keep_a_first_start()
        rebuild(folder)

        # A weak signal: the server takes each request and answers none, until the stall ends.
        self.site.stalled = True
        self.open_with_network(True)
        self.phone.wait_for("the game", lambda: self.phone.evaluate("shownAt"))
        shown = self.phone.evaluate("shownAt") / 1000
        self.wait_for_button("QuickPlayNow")
        front_page = self.phone.evaluate("performance.now()") / 1000
        print(f"On a network that stalls, the game shows {shown:.1f} s and its front page {front_page:.1f} s after "
              "the start.")
        self.assertLess(shown, 2.5)
        self.assertEqual(self.rebuilt(), 0)

        # The newer build comes once the network does, and takes over whole at a later start.
        self.site.stalled = False
        print(f"The newer build took over at the {self.open_until_rebuilt(2)}. start after the stall.")
        self.assertEqual(self.phone.errors, [])

    def test_a_new_build_takes_over_where_there_is_room_for_only_one(self):
        folder = self.copy_of_site()
        self.start(folder)
        # One build keeps 20.7 MB.
        self.quota = 30e6
        self.keep_a_first_start()
        kept = ("caches.keys().then((names) => Promise.all(names.map(async (name) => "
                "(await (await caches.open(name)).keys()).length)))")
        files = len(list(folder.iterdir())) - 1
        self.assertEqual(self.phone.evaluate(kept), [files])

        # Until the worker that read the old build stops, the browser does not free its room, and the new build runs
        # from the network.
        rebuild(folder)
        self.open_until_rebuilt(2)
        self.phone.wait_for("the new build to be kept", lambda: self.phone.evaluate(kept) == [files])
        self.open_with_network(False)
        self.wait_for_button("QuickPlayNow")
        self.assertEqual(self.rebuilt(), 2)

        # With room for not even one, the new build runs from the network, and nothing is left kept.
        self.quota = 15e6
        rebuild(folder)
        self.open_until_rebuilt(4)
        self.assertEqual(self.phone.evaluate(kept), [])
        self.assertEqual(self.phone.errors, [])

    def test_once_started_it_plays_offline_and_a_rebuild_replaces_it_whole(self):
        folder = self.copy_of_site()
        self.start(folder)
        self.phone.open(self.site.url)
        self.press("AcceptConsent")
        self.wait_for_button("QuickPlayNow")
        self.wait_until_kept()
        first_build = self.phone.evaluate("caches.keys()")

        self.open_with_network(False)
        self.wait_for_button("QuickPlayNow")
        self.shot("offline_front_page")
        self.press("QuickPlayNow")
        self.land_a_hit()
        self.shot("offline_battle")

        # A start that mixed two builds would count 1.
        rebuild(folder)
        self.open_with_network(False)
        self.wait_for_button("QuickPlayNow")
        self.assertEqual(self.phone.evaluate("self.rebuilt || 0"), 0)

        # A rebuild that cannot be kept whole leaves the kept one running, and in place. The game's data is as the kept
        # build's, which the rebuild takes from there, so the file that is missing is one that changed.
        words = (folder / "words.js").read_bytes()
        for fault in ("a file is missing", "a file is half copied"):
            with self.subTest(fault):
                if fault == "a file is missing":
                    self.site.missing = {"pellumar.wasm"}
                else:
                    (folder / "words.js").write_bytes(words[:len(words) // 2])
                self.open_with_network(True)
                self.wait_for_button("QuickPlayNow")
                self.wait_until_settled()
                self.assertEqual(self.phone.evaluate("self.rebuilt || 0"), 0)
                self.assertEqual(self.phone.evaluate("caches.keys()"), first_build)
                self.site.missing = set()
                (folder / "words.js").write_bytes(words)

        # While one tab still loads the kept build, another lets the new one take over.
        with self.subTest("two tabs"):
            loading = self.open_with_network(False, HOLD_GAME_SCRIPT)
            self.phone.wait_for("the game's script", lambda: self.phone.evaluate("self.holding"))
            self.open_until_rebuilt(2, beside=True)
            self.phone.switch_to(loading)
            self.phone.evaluate("self.release?.()")
            self.phone.tap(self.wait_for_its_turn())
            self.wait_for_button("QuickPlayNow")
            self.assertEqual(self.phone.evaluate("self.rebuilt || 0"), 2)

        self.open_with_network(False)
        self.wait_for_button("QuickPlayNow")
        self.assertEqual(self.phone.evaluate("self.rebuilt || 0"), 2)
        kept = self.phone.evaluate("caches.keys()")
        self.assertEqual(len(kept), 1)
        self.assertNotEqual(kept, first_build)
        self.assertEqual(self.phone.errors, [])


if __name__ == "__main__":
    unittest.main()
