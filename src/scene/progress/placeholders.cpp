// What the local providers show where a real one would show its adverts and its consent form.
#include "platform/services/local_adverts.hpp"
#include "platform/services/local_consent.hpp"
#include "platform/services/placeholder_advert.hpp"
#include "scene/kit/kit.hpp"
#include "scene/progress/choices.hpp"
#include "scene/progress/progress.hpp"

namespace pellumar {
namespace {

constexpr Caption kAdvert{"ADVERT", "IKLAN", "IKLAN", "AD", "ANÚNCIO", "WERBUNG"};
constexpr Caption kBannerLine{"Advert placeholder", "Tempat iklan",        "Ruang iklan",
                              "Puwang para sa ad",  "Espaço para anúncio", "Platz für Werbung"};
constexpr Caption kExplanation{"This placeholder stands in for a real advert",
                               "Ini hanya pengganti iklan sungguhan",
                               "Ini hanya pengganti iklan sebenar",
                               "Pamalit lang ito sa totoong ad",
                               "Este espaço substitui um anúncio de verdade",
                               "Dieser Platzhalter steht für echte Werbung"};
constexpr Caption kWatchToEnd{
    "Watch to the end for your reward",        "Tonton sampai habis untuk hadiahmu",
    "Tonton hingga tamat untuk ganjaran anda", "Panoorin hanggang dulo para sa premyo",
    "Assista até o fim para ganhar o prêmio",  "Bis zum Ende ansehen für die Belohnung"};

constexpr Caption kConsentTitle{"YOUR PRIVACY",  "PRIVASIMU",       "PRIVASI ANDA",
                                "IYONG PRIVACY", "SUA PRIVACIDADE", "DATENSCHUTZ"};
constexpr Caption kConsentQuestion{
    "Adverts keep Pellumar free. May they be tailored to you?",
    "Iklan membuat Pellumar tetap gratis. Bolehkah iklan disesuaikan untukmu?",
    "Iklan memastikan Pellumar kekal percuma. Bolehkah iklan disesuaikan untuk anda?",
    "Libre ang Pellumar dahil sa mga ad. Puwede ba itong iangkop sa iyo?",
    "Os anúncios mantêm o Pellumar grátis. Podemos personalizá-los para você?",
    "Dank Werbung ist Pellumar kostenlos. Darf sie auf dich zugeschnitten sein?"};
// The line break is part of each text, and keeps the two statements on separate lines in the small
// print.
constexpr Caption kConsentNote{"This form is a placeholder.\nNo data leaves your device.",
                               "Formulir ini hanya contoh.\nTak ada data yang keluar dari perangkatmu.",
                               "Borang ini hanya contoh.\nTiada data keluar dari peranti anda.",
                               "Halimbawa lang ang form na ito.\nWalang data na lalabas sa device mo.",
                               "Este formulário é só um exemplo.\nNenhum dado sai do seu aparelho.",
                               "Dieses Formular ist ein Platzhalter.\nKeine Daten verlassen dein Gerät."};
constexpr Caption kAccept{"Accept", "Setuju", "Terima", "Tanggapin", "Aceitar", "Zustimmen"};
constexpr Caption kDecline{"Decline", "Tolak", "Tolak", "Tanggihan", "Recusar", "Ablehnen"};

// The strip is returned hidden, so no banner shows until the provider asks for one.
Object& AddBanner(Object& layer) {
  Object& strip =
      Hidden(AddPicture(layer, skin::kBand, At(anchor::kBottom, {0, 0}, {760, 64}), Faded(kWhite, 0.7f)));
  AddLabel(strip, kBannerLine, type::kCaption.Sized(kSmallestText).Tinted(Faded(palette::kMuted, 0.8f)));
  return strip;
}

// Besides drawing the poster, this sets three of the advert's fields: the bar's fill, the group
// for the running time and the reward note. AddFullScreenAdvert goes on to use that group.
void AddPoster(Object& sheet, PlaceholderAdvert& advert) {
  Object& poster = AddPanel(sheet, Centred({1300, 720}));
  AddRibbon(poster, kAdvert, Around(anchor::kTop, {0, -10}, {600, 112}));
  AddLight(poster, skin::kGlow, Centred({1100, 560}, {0, 80}), Faded(palette::kHero, 0.35f));
  AddPicture(poster, skin::kLogo, Centred({870, 380}, {0, 90}));
  AddLabel(poster, kExplanation, type::kBody, Across(anchor::kBottom, 180, 70, 60));
  advert.progress = &AddBar(poster, Across(anchor::kBottom, 124, 40, 160), palette::kCyan).fill;
  // What belongs only to the running advert hangs from this group, so hiding it removes the note,
  // the countdown and the skip button together.
  advert.whileRunning = &AddGroup(sheet, "Running");
  // The note hangs from the sheet's group yet lies over the poster. Centred at -280 and 60 high,
  // it covers 50 to 110 above the poster's lower edge at -360, just under the bar, which starts at
  // 124.
  advert.rewardNote = &AddLabel(*advert.whileRunning, kWatchToEnd, type::kCaption.Tinted(palette::kAmber),
                                Centred({1180, 60}, {0, -280}))
                           .Owner();
}

PlaceholderAdvert& AddFullScreenAdvert(GameScene& game) {
  // The screen is looked up when the player closes the advert, not here, because it is only set
  // once this function has returned. The sheet and the close button share this action, so both end
  // the advert in the same way.
  const auto close = [&game] { game.localAdverts->screen->CloseAdvert(); };
  Object& sheet = AddModalSheet(game.adverts, "Placeholder advert", close);
  auto& advert = sheet.Add<PlaceholderAdvert>();
  AddSolid(sheet, palette::kNavy);
  AddLight(sheet, skin::kRays, Centred({2600, 2600}), Faded(palette::kHero, 0.14f));
  // This has to come before the countdown and the skip button, which are added to the group that
  // it creates.
  AddPoster(sheet, advert);

  const Spot corner = At(anchor::kTopRight, {-40, -36}, kIconButtonSize);
  // The countdown and the close button take the same corner. The first is in the running group and
  // the second is not, so the one can give way to the other. The text is empty until the advert
  // fills it in.
  advert.countdown =
      &AddLabel(AddPicture(*advert.whileRunning, skin::kWell, corner).Owner(), "", type::kNumber.Sized(72));
  // Skipping goes to the advert itself and not through the close action, so the advert decides
  // what an early end means.
  advert.skipButton =
      &AddButton(*advert.whileRunning, "SkipAdvert", TextKey::UIS0003, look::kSecondary,
                 At(anchor::kBottomRight, {-40, 30}, {380, 120}), [&advert] { advert.SkipAdvert(); })
           .object;
  advert.whenOver = &AddIconButton(sheet, "CloseAdvert", icon::kClose, corner, close, look::kPrimary).Owner();
  return advert;
}

}  // namespace

// The local provider must exist by now. It receives the banner's strip and the full-screen advert,
// and works them through these two pointers.
void BuildPlaceholderAdverts(GameScene& game) {
  game.localAdverts->bannerStrip = &AddBanner(game.adverts);
  game.localAdverts->screen = &AddFullScreenAdvert(game);
}

void BuildConsentForm(GameScene& game) {
  // The lambdas below capture this by reference, which binds them to the consent object itself.
  // That object has to outlive the dialog.
  LocalConsent& consent = *game.localConsent;
  // The dialog is given no close action, so the two buttons below are the answers that this form
  // offers.
  const ModalDialog dialog = AddDialog(game.adverts, "Consent form", kConsentTitle, {1200, 620});
  Object& panel = dialog.panel;
  AddLight(panel, skin::kGlow, At(anchor::kTopLeft, {40, -64}, {250, 250}), Faded(palette::kCyan, 0.4f));
  AddPicture(panel, icon::kShield, At(anchor::kTopLeft, {90, -114}, {150, 150}), palette::kCyan);
  // The text starts at 290, past the shield's right edge at 90 + 150 = 240, and ends at 1130,
  // which leaves 70 of the panel's 1200.
  AddLabel(panel, kConsentQuestion, type::kBody.Sized(50).Tinted(kWhite).Aligned(anchor::kLeft),
           At(anchor::kTopLeft, {290, -94}, {840, 190}));
  AddLabel(panel, kConsentNote, type::kCaption, SmallPrintSpot());
  // Declining is passed as the way out and so lies on the left in the secondary look; accepting is
  // the main action. The order of these two arguments decides that.
  AddChoices(game, AddGroup(panel, "Choices", ChoicesSpot()),
             {"DeclineConsent", kDecline, [&consent] { consent.DeclineConsent(); }},
             {"AcceptConsent", kAccept, [&consent] { consent.AcceptConsent(); }});
  // The provider keeps the whole dialog, not just its panel, so that it can show and hide the form
  // as one.
  consent.dialog = &dialog.object;
}

}  // namespace pellumar
