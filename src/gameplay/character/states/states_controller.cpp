/*
 * Drives clusters of exclusive states and a table of named floats, and spreads each change from
 * the base controller outwards. The others look up their base in `OnStart` and register with it; a
 * call on the base then acts locally, goes to those children and, for states and operations, to
 * remote copies by RPC. Parameters travel through the stream instead. Switches are passed on by
 * cluster index, so children and remote copies need their clusters in the same order as the base.
 */
#include "gameplay/character/states/states_controller.h"

#include <algorithm>

#include "platform/base/text.h"
#include "platform/scene/types/type.h"
#include "session/multiplier_main_manager.h"

namespace Gameplay {
namespace {

/// Bounds what a peer can make its character store.
constexpr int kMaxStreamedParameters = 32;

StatesController::StateType ParseStateType(std::string_view name) {
  const auto type = platform::ParseEnum<StatesController::StateType>(name);
  if (!type) throw std::runtime_error("there is no state type \"" + std::string(name) + "\"");
  return *type;
}

}  // namespace

VELTO_COMPONENT(StatesController);

// `SetState` is overloaded, so a lambda picks the text form. The one for `CallOutOpperation` fixes
// the other arguments: the current state, with synchronisation.
void StatesController::Describe(platform::Type<StatesController>& type) {
  type.Base<StatesComtrollerAnimator>()
      .Field("baseController", &StatesController::baseController)
      .Field("syncEnabled", &StatesController::syncEnabled)
      .Field("parameterInfos", &StatesController::parameterInfos)
      .Field("stateModes", &StatesController::stateModes)
      .Method(
          "SetState", +[](StatesController& self, std::string_view text) { self.SetState(text); })
      .Method(
          "CallOutOpperation",
          +[](StatesController& self, StateType cluster) { self.CallOutOpperation(cluster, "", true); })
      .Method("Reset", &StatesController::Reset)
      .Method("ResetState", &StatesController::ResetState)
      .Method("ResetAllStates", &StatesController::ResetAllStates)
      .Remote("RPC_SyncState", &StatesController::RPC_SyncState, platform::From::Owner)
      .Remote("RPC_SyncOperation", &StatesController::RPC_SyncOperation, platform::From::Owner)
      .Order(5);
}

void StatesController::OnStart() {
  // A controller without a base stays unregistered and is reached only by direct calls; the base
  // must not become its own child, or its calls would recurse without end.
  if (StatesController* base = BaseController(); base && base != this) base->AddController(this);
}

void StatesController::OnUpdate() {
  for (const StatesCluster& cluster : stateModes) {
    cluster.mainOperation.Invoke();
    // Each state hears every frame whether it is the current one, so a handler can react to false
    // as well as to true.
    for (const StateContainer& state : cluster.states)
      state._loopOperations.Invoke(state.name == cluster.swithcedState);
  }
}

StatesController* StatesController::BaseController() {
  if (baseController) return this;
  // The walk starts at the controller's own object, so a base beside it on the same object is
  // found before one further up. Success is cached; a failed search is repeated at the next call.
  for (platform::SceneObject* object = &Object(); object && !cachedBase_; object = object->Parent()) {
    const std::vector<StatesController*> controllers = object->GetAll<StatesController>();
    const auto found = std::ranges::find(controllers, true, &StatesController::baseController);
    if (found != controllers.end()) cachedBase_ = *found;
  }
  return cachedBase_;
}

void StatesController::AddController(StatesController* child) {
  std::erase_if(childControllers_, [](const platform::Ref<StatesController>& known) { return !known; });
  // A child listed twice would receive each change twice.
  if (std::ranges::count(childControllers_, child, &platform::Ref<StatesController>::Get) == 0) {
    childControllers_.emplace_back(child);
  }
}

std::optional<int> StatesController::FindCluster(StateType type, std::string_view operation) const {
  const auto found = std::ranges::find(stateModes, type, &StatesCluster::type);
  if (found != stateModes.end()) return static_cast<int>(found - stateModes.begin());
  std::vector<std::string> names;
  for (const StatesCluster& cluster : stateModes) names.emplace_back(platform::EnumName(cluster.type));
  platform::LogError("Error in " + std::string(operation) +
                     ": No stateType=" + std::string(platform::EnumName(type)) +
                     ". Please use one of these: " + platform::Join(names, ", ") + ".");
  return {};
}

void StatesController::SetState(StateType type, const std::string& name) {
  const std::optional<int> cluster = FindCluster(type, "SetState");
  // Asking again for the current state raises no operations and sends no RPC, so callers may
  // repeat the request every frame. The overload with an index has no such check.
  if (cluster && stateModes[*cluster].swithcedState != name) SetState(*cluster, name, true);
}

void StatesController::SetState(std::string_view typeAndName) {
  const std::size_t split = typeAndName.find(';');
  SetState(ParseStateType(typeAndName.substr(0, split)), std::string(typeAndName.substr(split + 1)));
}

void StatesController::SetState(int cluster, const std::string& name, bool sync) {
  if (cluster < 0 || cluster >= std::ssize(stateModes)) return;
  stateModes[cluster].Select(name);
  // Only a base passes changes on. Children are given `sync` as true below, but one that is not a
  // base returns here without sending anything.
  if (!baseController) return;
  if (sync) SyncEvent("RPC_SyncState", {cluster, name});
  for (StatesController* child : childControllers_) {
    if (child) child->SetState(cluster, name, true);
  }
}

std::string StatesController::GetState(StateType type) const {
  const std::optional<int> cluster = FindCluster(type, "GetState");
  return cluster ? stateModes[*cluster].swithcedState : "";
}

void StatesController::CallOutOpperation(StateType type, const std::string& stateName, bool sync) {
  for (const StatesCluster& cluster : stateModes) {
    if (cluster.type != type) continue;
    // An empty name is resolved separately for each cluster of the type. The copy keeps the match
    // stable even if a handler switches the state during the loop.
    const std::string name = stateName.empty() ? cluster.swithcedState : stateName;
    for (const StateContainer& state : cluster.states) {
      // Passing on happens inside the match, so a name that this cluster lacks reaches neither
      // peers nor children, while its own states still hear false.
      if (baseController && state.name == name) {
        if (sync) SyncEvent("RPC_SyncOperation", {platform::ToJson(type), name});
        for (StatesController* child : childControllers_) {
          // Peers are sent the resolved name, but children get the original one, so an empty name
          // means each child's own current state.
          if (child) child->CallOutOpperation(type, stateName, true);
        }
      }
      state._outCalledOperations.Invoke(state.name == name);
    }
  }
}

void StatesController::UpdateParameter(const std::string& name, float value) {
  const auto info = std::ranges::find(parameterInfos, name, &ParameterInfo::id);
  // Mapping comes before storing, so the table and the children receive the mapped value, not the
  // raw one. A name without an info is stored unchanged.
  if (info != parameterInfos.end()) value = info->CalculatedValue(value);
  if (float* stored = FindParameter(name)) {
    *stored = value;
  } else {
    updateParameters.emplace_back(name, value);
  }
  if (!baseController) return;
  for (StatesController* child : childControllers_) {
    if (child) child->UpdateParameter(name, value);
  }
}

void StatesController::Reset() {
  // Only the names are cleared: no operation is raised, and nothing is passed on.
  for (StatesCluster& cluster : stateModes) cluster.swithcedState.clear();
}

void StatesController::ResetState(std::string_view typeName) {
  StatesController* base = BaseController();
  const std::optional<int> cluster =
      base ? base->FindCluster(ParseStateType(typeName), "SetState") : std::nullopt;
  if (cluster) base->EnterFirstState(base->stateModes[*cluster]);
}

void StatesController::ResetAllStates() {
  // When this is the base, the cleared names make the switches below count as changes, so the
  // first state's operations are raised even where it was already current.
  Reset();
  if (StatesController* base = BaseController()) {
    for (const StatesCluster& cluster : base->stateModes) base->EnterFirstState(cluster);
  }
}

void StatesController::EnterFirstState(const StatesCluster& cluster) {
  // This takes the overload by type, so the switch is passed on and synchronised, and skipped when
  // the first state is already current.
  if (!cluster.states.empty()) SetState(cluster.type, cluster.states.front().name);
}

void StatesController::SyncEvent(std::string_view key, const platform::Json::Array& args) {
  using MultiplierSystem::MultiplierMainManager;
  platform::SceneObject& root = Object().Root();
  // Only the client that owns the root sends, so remote copies that run the same code do not echo
  // events.
  if (syncEnabled && MultiplierMainManager::IsMine(root))
    MultiplierMainManager::SendRPC(root, std::string(key), platform::realtime::RpcTarget::Others, args);
}

void StatesController::RPC_SyncState(int cluster, const std::string& name) {
  // The index and the name come from a peer and are checked before use; a state that this copy
  // lacks is dropped without an error. False then keeps the switch from being sent on.
  const bool known = cluster >= 0 && cluster < std::ssize(stateModes) && stateModes[cluster].Has(name);
  if (known) SetState(cluster, name, false);
}

void StatesController::WriteStream(platform::realtime::StreamWriter& stream) {
  if (!syncEnabled) return;
  // The count goes first because `ReadStream` needs it to know how many pairs follow.
  stream.Write(static_cast<int>(updateParameters.size()));
  for (const auto& [name, value] : updateParameters) stream.Write(name, value);
}

void StatesController::ReadStream(platform::realtime::StreamReader& stream) {
  int count = 0;
  // The count is checked before it sizes the vector, since a negative one would convert to a huge
  // size.
  if (!syncEnabled || !stream.Read(count) || count < 0 || count > kMaxStreamedParameters) return;
  std::vector<std::pair<std::string, float>> received(count);
  for (auto& [name, value] : received) {
    // Pairs are collected first and applied only when all were read, so a stream that ends early
    // changes nothing.
    if (!stream.Read(name, value)) return;
  }
  for (const auto& [name, value] : received) {
    // Known names are still updated at the limit; only new ones are refused. With 31 stored, the
    // first of two new names is added and the second dropped.
    if (FindParameter(name) || std::ssize(updateParameters) < kMaxStreamedParameters)
      UpdateParameter(name, value);
  }
}

}  // namespace Gameplay
