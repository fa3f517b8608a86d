#pragma once

namespace molarkit {
class Node;
}

namespace molarkit::content {

/// The ads settings asset and the template "AdsManager".
void AddAdsResources();

/// The services of the whole run: data, analytics, ads, consent and attribution.
void AddRunServices(Node& scene);

/// Scene 0: those services, the update panel, and the splash with its year-of-birth screen.
void BuildBootScene(Node& scene);

}  // namespace molarkit::content
