#pragma once

#include "core/events/bool_event_group.h"
#include "gameplay/character/states/states_comtroller_animator.h"
#include "platform/realtime/views/stream.h"

namespace Gameplay {

/// A character's state graph. Movement or a bot drives the base controller, which passes everything on to
/// the controllers below it (body, hands) and to the character's copies on other clients.
class StatesController : public StatesComtrollerAnimator, public platform::realtime::IStreamed {
 public:
  enum class StateType { Mooving, SkillCasting, Reactions };

  /// Its operations are raised with whether this is the state that is meant.
  struct StateContainer {
    static void Describe(platform::Type<StateContainer>& type);

    std::string name;
    Helpers::BoolEventGroup _singleOperations;     ///< At every switch of the cluster.
    Helpers::BoolEventGroup _loopOperations;       ///< Every frame.
    Helpers::BoolEventGroup _outCalledOperations;  ///< At `CallOutOpperation`.
  };

  /// States that exclude each other.
  struct StatesCluster {
    static void Describe(platform::Type<StatesCluster>& type);
    bool Has(std::string_view name) const;
    void Select(const std::string& name);

    StateType type = StateType::Mooving;
    std::string swithcedState;
    platform::Event<> mainOperation;     ///< Every frame.
    std::vector<StateContainer> states;  ///< A reset returns to the first.
  };

  /// Maps one parameter onto the range that the animator expects.
  struct ParameterInfo {
    struct Border {
      static void Describe(platform::Type<Border>& type);

      float baseValue = 0;
      float targetValue = 0;
    };

    static void Describe(platform::Type<ParameterInfo>& type);
    float CalculatedValue(float value) const;

    std::string id;
    std::vector<Border> borders;  ///< By rising `baseValue`.
  };

  static void Describe(platform::Type<StatesController>& type);
  void OnStart() override;
  void OnUpdate() override;
  void WriteStream(platform::realtime::StreamWriter& stream) override;
  void ReadStream(platform::realtime::StreamReader& stream) override;

  void SetState(StateType type, const std::string& name);  ///< Nothing happens when it is the current one.
  void SetState(std::string_view typeAndName);             ///< "Mooving;run"
  void SetState(int cluster, const std::string& name, bool sync);
  std::string GetState(StateType type) const;
  /// An empty name means the current state.
  void CallOutOpperation(StateType type, const std::string& stateName, bool sync);
  void UpdateParameter(const std::string& name, float value);

  void Reset();
  void ResetState(std::string_view typeName);
  void ResetAllStates();

  StatesController* BaseController();  ///< Null when there is none on this object or above it.
  void AddController(StatesController* child);
  const std::vector<platform::Ref<StatesController>>& ChildControllers() const { return childControllers_; }

  bool baseController = false;
  bool syncEnabled = true;
  std::vector<ParameterInfo> parameterInfos;
  std::vector<StatesCluster> stateModes;

 private:
  void RPC_SyncState(int cluster, const std::string& name);
  void RPC_SyncOperation(StateType type, const std::string& name) { CallOutOpperation(type, name, false); }
  void SyncEvent(std::string_view key, const platform::Json::Array& args);
  /// The index of the first cluster of that type; its absence is logged as an error of `operation`.
  std::optional<int> FindCluster(StateType type, std::string_view operation) const;
  void EnterFirstState(const StatesCluster& cluster);

  platform::Ref<StatesController> cachedBase_;
  std::vector<platform::Ref<StatesController>> childControllers_;
};

}  // namespace Gameplay
