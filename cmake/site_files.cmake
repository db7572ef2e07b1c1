# The files of a site, by their role: the page's own, which show before the game and hold the mark of the page's build;
# the game's, which the page downloads and checks; and those that only the phone's home screen shows, which a site
# that has lost one still starts without. The build writes the roles into the site's list, where the page and its
# worker read them.
set(site_page_files index.html page.css page.js words.js builds.js logo.png)
set(site_game_files pellumar.js pellumar.wasm pellumar.data)
set(site_home_screen_files manifest.webmanifest icon.png icon_192.png icon_512.png)
