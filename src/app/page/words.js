// What the page itself says, before or without the game, in the game's six languages.
'use strict';

const words = (() => {
  const tables = {
    en: {
      turn: 'Turn your phone sideways to play.',
      noWebGl: 'Pellumar needs WebGL 2, which this browser does not offer.',
      noDownload: 'The game could not be downloaded. Check your connection.',
      noStorage: 'This browser blocks storage: your progress will be lost when you leave.',
      crashed: 'Something went wrong, and the game had to stop.',
      goodbye: 'Thanks for playing!',
      again: 'Start again',
    },
    id: {
      turn: 'Putar ponselmu ke samping untuk bermain.',
      noWebGl: 'Pellumar memerlukan WebGL 2, yang tidak tersedia di browser ini.',
      noDownload: 'Game gagal diunduh. Periksa koneksimu.',
      noStorage: 'Browser ini memblokir penyimpanan: progresmu akan hilang saat kamu keluar.',
      crashed: 'Terjadi kesalahan, dan game harus berhenti.',
      goodbye: 'Terima kasih sudah bermain!',
      again: 'Mulai lagi',
    },
    ms: {
      turn: 'Pusingkan telefon anda ke sisi untuk bermain.',
      noWebGl: 'Pellumar memerlukan WebGL 2, yang tiada pada pelayar ini.',
      noDownload: 'Permainan gagal dimuat turun. Semak sambungan anda.',
      noStorage: 'Pelayar ini menyekat storan: kemajuan anda akan hilang apabila anda keluar.',
      crashed: 'Berlaku ralat, dan permainan terpaksa berhenti.',
      goodbye: 'Terima kasih kerana bermain!',
      again: 'Mula semula',
    },
    fil: {
      turn: 'Itagilid ang phone mo para maglaro.',
      noWebGl: 'Kailangan ng Pellumar ang WebGL 2, na wala sa browser na ito.',
      noDownload: 'Hindi ma-download ang laro. Suriin ang koneksyon mo.',
      noStorage: 'Hinaharang ng browser na ito ang storage: mawawala ang progreso mo pag-alis mo.',
      crashed: 'Nagkaproblema, kaya huminto ang laro.',
      goodbye: 'Salamat sa paglalaro!',
      again: 'Magsimula ulit',
    },
    pt: {
      turn: 'Vire o celular de lado para jogar.',
      noWebGl: 'Pellumar precisa de WebGL 2, que este navegador não oferece.',
      noDownload: 'Não foi possível baixar o jogo. Verifique sua conexão.',
      noStorage: 'Este navegador bloqueia o armazenamento: seu progresso será perdido ao sair.',
      crashed: 'Algo deu errado e o jogo precisou parar.',
      goodbye: 'Obrigado por jogar!',
      again: 'Começar de novo',
    },
    de: {
      turn: 'Dreh dein Handy zum Spielen quer.',
      noWebGl: 'Pellumar braucht WebGL 2, das dieser Browser nicht bietet.',
      noDownload: 'Das Spiel konnte nicht geladen werden. Prüfe deine Verbindung.',
      noStorage: 'Dieser Browser blockiert den Speicher: Dein Fortschritt geht beim Verlassen verloren.',
      crashed: 'Etwas ist schiefgegangen, das Spiel musste anhalten.',
      goodbye: 'Danke fürs Spielen!',
      again: 'Neu starten',
    },
  };
  return tables[navigator.language.split('-')[0]] || tables.en;
})();
