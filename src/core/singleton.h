/*
 * Gives a class one shared instance, made at its first use and kept in a Slot that is an engine
 * service. InstanceAccess finds the instance or has the kind's Create() make it; Singleton owns a
 * plain object, while ComponentSingleton only holds a handle to a component on a node of the
 * world. Both empty the slot before the instance ends, so code that runs during the ending sees no
 * instance.
 */
#pragma once

#include <fmt/core.h>

#include <memory>
#include <stdexcept>

#include "engine/base/log.h"
#include "engine/scene/world.h"

// Single instances that are made at their first use and end with the world. T gives its name as T::kTypeName.
namespace reeflark {
namespace detail {

inline void log_instance_created(std::string_view type) {
  engine::log_info(fmt::format("<color=red>+ Instance created:</color> <{}>", type));
}

inline void log_instance_destroyed(std::string_view type) {
  engine::log_info(fmt::format("<color=blue>- Instance destroyed:</color> <{}>", type));
}

// How both kinds are found and made. Kind keeps the instance in slot().instance and makes it in Create().
template <class T, class Kind>
class InstanceAccess {
 public:
  static T* InstanceOrNull() { return Kind::slot().instance.get(); }
  static bool InstanceExists() { return InstanceOrNull() != nullptr; }

  static T& Instance() {
    TryCreateInstance();
    return *InstanceOrNull();
  }

  // True only when this call filled the slot; an instance already there is left alone.
  static bool TryCreateInstance() {
    if (InstanceExists()) return false;
    Kind::Create();
    return true;
  }
};

}  // namespace detail

template <class T>
class Singleton : public detail::InstanceAccess<T, Singleton<T>> {
 public:
  virtual ~Singleton() = default;

  static void DestroySingletonInstance() { slot().clear(); }

  virtual void OnCreated() {}
  virtual void OnDestroy() {}

 private:
  friend detail::InstanceAccess<T, Singleton<T>>;

  struct Slot {
    std::unique_ptr<T> instance;

    ~Slot() { clear(); }
    void clear() {
      // Moved out first, so that InstanceOrNull() gives null inside OnDestroy and a second clear
      // does nothing. The object itself lives until this function returns.
      const std::unique_ptr<T> ending = std::move(instance);
      if (!ending) return;
      detail::log_instance_destroyed(T::kTypeName);
      ending->OnDestroy();
    }
  };

  static Slot& slot() { return engine::service<Slot>(); }

  static void Create() {
    // The slot is filled before OnCreated, which may therefore call Instance(). T's constructor
    // may not: the slot is still empty then, and the call would start another Create().
    slot().instance = std::make_unique<T>();
    detail::log_instance_created(T::kTypeName);
    slot().instance->OnCreated();
  }
};

template <class T>
class ComponentSingleton : public engine::Component, public detail::InstanceAccess<T, ComponentSingleton<T>> {
 public:
  static void DestroySingletonInstance() {
    // Emptied before the node is destroyed, so that a call coming back through on_destroy finds
    // null and returns.
    T* ending = std::exchange(slot().instance, nullptr).get();
    if (!ending) return;
    ending->node().destroy();
    detail::log_instance_destroyed(T::kTypeName);
  }

  // A component placed in a scene registers itself here: with the slot empty, Create() searches
  // the world and adopts it.
  void wake() override { ComponentSingleton::TryCreateInstance(); }

  void on_quit() override {
    // Set before the instance is destroyed, since on_destroy logs an error for an ending outside
    // of quitting.
    slot().quitting = true;
    DestroySingletonInstance();
  }

  void on_destroy() override {
    DestroySingletonInstance();
    if (slot().quitting) return;
    engine::log_error(fmt::format("<{}> instance should not be destroyed manually. Singleton integrity is compromised.",
                                  T::kTypeName));
  }

 private:
  friend detail::InstanceAccess<T, ComponentSingleton<T>>;

  struct Slot {
    engine::Handle<T> instance;
    bool quitting = false;
  };

  static Slot& slot() { return engine::service<Slot>(); }

  static void Create() {
    // Inactive nodes count too. With none found a new instance is made, a single one is adopted,
    // and two or more throw while the slot is still empty.
    const std::vector<T*> existing = engine::world().root().all_in_children<T>(engine::Inactive::include);
    if (existing.size() > 1) {
      throw std::logic_error(fmt::format("{} cannot be created because there are already {} instances exists.",
                                         T::kTypeName, existing.size()));
    }
    existing.empty() ? CreateNewInstance() : GetExistingInstance(*existing.front());
  }

  static void CreateNewInstance() {
    const engine::Assembly assembly;
    engine::Node& object =
        engine::world().persistent().add_child(fmt::format("[ComponentSingleton] ({})", T::kTypeName));
    slot().instance = object.add<T>();
    detail::log_instance_created(T::kTypeName);
  }

  static void GetExistingInstance(T& instance) {
    slot().instance = instance;
    // Moved under the persistent node, where new instances are made as well.
    instance.node().set_parent(engine::world().persistent(), true);
    engine::log_info(fmt::format(R"(<{}> instance assigned to existing "{}" in scene "{}".)", T::kTypeName,
                                 instance.node().name, engine::world().scene().name));
  }
};

}  // namespace reeflark
