#pragma once

#include <string>
#include <vector>

#include "tests/content/ContentRequirements.h"
#include "tests/content/ShippedTemplate.h"

// The checks of the content lint, one list of findings per template ("animation \"yun\" is
// missing"); an empty list passes. Each check reads what the game will do with the template:
// the animations its states start, the events they listen for, the slots the tables dress and
// the health-bar objects its component references.
namespace content {

std::vector<std::string> LintHero(const ShippedTemplate& hero, const HeroNeeds& needs);
std::vector<std::string> LintFoe(const ShippedTemplate& foe, const FoeNeeds& needs);
// The two hit-effect templates: "impact1" and "impact2", each gone from sight by its end.
std::vector<std::string> LintEffect(const ShippedTemplate& effect);
std::vector<std::string> LintHitText(const ShippedTemplate& hitText);

}  // namespace content
