#include "tests/game/fsm/FsmTestSupport.h"

namespace Vextor::Framework::Fsm::testing {
namespace {

// Same qualified name as the Twin in FsmTest.cpp, but a different class.
class Twin final : public FsmState<Owner> {};

}  // namespace

std::unique_ptr<FsmState<Owner>> MakeOtherFilesTwin() { return std::make_unique<Twin>(); }

}  // namespace Vextor::Framework::Fsm::testing
