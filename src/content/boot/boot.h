#pragma once

namespace molarkit {
class Node;
}

namespace molarkit::content {

/// The ads settings asset and the template "AdsManager".
void AddAdsResources();

/// Scene 0: the services of the whole run, the update panel, and the splash with its year-of-birth screen.
void BuildBootScene(Node& scene);

}  // namespace molarkit::content
