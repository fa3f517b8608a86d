/*
 * The offline request reports false and the online one true. After the relaunch a third request
 * adds no result and opens no form, so the finished review is remembered across runs.
 */
#include "services/in_app_review.h"

#include "support/ads_test.h"

namespace molarkit {
namespace {

using InAppReviewTest = AdsTest;

TEST_F(InAppReviewTest, RunsOncePerInstallButIsTriedAgainAfterAnError) {
  std::vector<bool> results;
  const auto review = [&] {
    InAppReview::Review([&](bool shown) { results.push_back(shown); });
    Play(1);
  };
  Backend().offline = true;
  review();
  Backend().offline = false;
  review();
  TapOn("ReviewStar3");
  TapOn("ReviewSend");
  Step(2);
  Relaunch();
  review();
  EXPECT_THAT(results, testing::ElementsAre(false, true));
  EXPECT_FALSE(Shown("StoreReview"));
}

}  // namespace
}  // namespace molarkit
