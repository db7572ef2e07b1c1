/*
 * Hands the progress code's static members to `KeptStatics`, whose `RestoreAll` runs as each test
 * starts, so that flags, rewards and waits left by one test do not leak into the next.
 */
#include "support/statics.hpp"

#include "progress/advert_manager.hpp"
#include "progress/save_manager.hpp"
#include "progress/shard_dialog.hpp"
#include "progress/shard_wallet.hpp"

namespace pellumar {
namespace {

// A namespace-scope object, since the list has to exist before the first test starts, not be made
// by one.
const KeptStatics kept{PlayerProgressScript::firstTime,
                       PlayerProgressScript::_rewarded_Spin_Number,
                       PlayerProgressScript::_current_Spin_Reward,
                       PlayerProgressScript::opened,
                       ShardWallet::_waitForSave,
                       ShardWallet::SpinBonusEarned,
                       ShardWallet::_interstitial_Reward,
                       SavingUtilities::isCloudDataLoaded,
                       SavingUtilities::_shard_to_add,
                       SavingUtilities::_shard_to_spend,
                       BrolvexAds::_isInitialized,
                       BuyWithShardScript::_priceToOpen,
                       BuyWithShardScript::buyResultSuccess};

}  // namespace

}  // namespace pellumar
