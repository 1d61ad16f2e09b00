/*
 * Pins which members the reflection listings return and in what order, first for hand-built type
 * descriptors, then for the components of a scene object. The first half reads one constant type
 * graph, which table rows refer to by pointer to member. The second half goes through the
 * registry, which has to be filled before an object is listed. In both halves the own scope walks
 * up through application bases but stops short of engine members, while the full scope includes
 * them.
 */
#include "frame/reflection/ZVKReflectionUtilities.h"

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Component.h"
#include "engine/core/Objects.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "frame/reflection/ReflectedComponents.h"
#include "frame/reflection/ReflectedType.h"
#include "frame/reflection/ReflectionRegistry.h"
#include "frame/utils/NullReferenceError.h"

namespace frame {
namespace {

using Names = std::vector<std::string>;
using MemberList = ZVKReflectionUtilities::MemberList;

// Keeps order and duplicates, so comparing the result with a list also checks the sequence in
// which members are reported.
Names NamesOf(const MemberList& a_members) {
    Names names;
    for (const MemberInfo& member : a_members)
        names.push_back(member.m_name);
    return names;
}

// An engine base, an application base and a view below it, with value types that derive from each other
// and an interface that a class only implements.
struct FixtureTypes {
    // Members are initialized in declaration order, and a derived type takes the address of its
    // base. Keep each base above the types that use it: m_shape before m_circle, and
    // m_engineComponent before m_base before m_view.
    ReflectedType m_int{"int", TypeOrigin::StandardLibrary};
    ReflectedType m_engineComponent{"engine::Component", TypeOrigin::Engine};
    ReflectedType m_handler{"IHandler", TypeOrigin::Application, TypeShape::Interface};
    ReflectedType m_shape{"Shape", TypeOrigin::Application};
    ReflectedType m_circle{"Circle", TypeOrigin::Application, TypeShape::Class, &m_shape};
    ReflectedType m_other{"Other", TypeOrigin::Application};
    ReflectedType m_base{"BaseView", TypeOrigin::Application, TypeShape::Class, &m_engineComponent};
    ReflectedType m_view{"View", TypeOrigin::Application, TypeShape::Class, &m_base};

    FixtureTypes() {
        // Gives Circle an interface besides its base class Shape. Filters for Shape accept a
        // Circle, but filters for the interface do not, and several rows below depend on that
        // difference.
        m_circle.AddInterface(m_handler);
        // One member of each kind sits on the engine type, so every listing has something that
        // appears in the full scope and is missing from the own scope.
        m_engineComponent.Declare(MemberKind::Method, "IsEnabled", &m_int)
            .Declare(MemberKind::Property, "enabled", &m_int)
            .Declare(MemberKind::Field, "engineField", &m_shape)
            .Declare(MemberKind::Event, "engineEvent", &m_circle);
        m_base.Declare(MemberKind::Method, "Refresh", nullptr).Declare(MemberKind::Field, "m_title", &m_int);
        // Most of these methods exist to meet one rule: OnFrame and OnCreate are ignored hook
        // names, get_Size is flagged as an accessor, Draw takes a parameter and returns a derived
        // type, and Convert is an open generic. A null type means that the method returns nothing.
        // Declaration order matters, because the expected lists repeat it.
        m_view.Declare(MemberKind::Method, "Show", nullptr)
            .Declare(MemberKind::Method, "OnFrame", nullptr)
            .Declare(MemberKind::Method, "OnCreate", nullptr)
            .Declare(MemberKind::Method, "get_Size", &m_int, {.m_name = MethodName::Special})
            .Declare(MemberKind::Method, "Draw", &m_circle, {.m_parameterCount = 1})
            .Declare(MemberKind::Method, "MakeShape", &m_shape)
            .Declare(MemberKind::Method, "Convert", &m_shape, {.m_generic = GenericParameters::Open})
            .Declare(MemberKind::Method, "AsHandler", &m_handler)
            .Declare(MemberKind::Property, "Size", &m_int)
            .Declare(MemberKind::Property, "Outline", &m_circle)
            .Declare(MemberKind::Property, "Handler", &m_handler)
            .Declare(MemberKind::Field, "m_shape", &m_shape)
            .Declare(MemberKind::Field, "m_count", &m_int)
            .Declare(MemberKind::Event, "OnTapped", &m_circle)
            .Declare(MemberKind::Event, "OnClosed", &m_other);
    }
};

// Built on first use and kept until the program ends, so the addresses of its descriptors are
// stable. The tests compare those addresses and pass them as filters.
const FixtureTypes& Types() {
    static const FixtureTypes s_types;
    return s_types;
}

// Turns a row's pointer to member into the descriptor to filter by, with null meaning no filter.
// Since this happens inside the running test, building the tables does not need the type graph.
const ReflectedType* Filter(const ReflectedType FixtureTypes::*a_member) {
    return a_member == nullptr ? nullptr : &(Types().*a_member);
}

struct MethodCase {
    std::string_view m_name;
    const ReflectedType FixtureTypes::*m_returnType;
    MemberScope m_scope;
    PropertyAccessors m_accessors;
    ParameterFilter m_parameters;
    Names m_expected;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the row's name in reports
// instead of dumping the bytes of the struct.
void PrintTo(const MethodCase& a_case, std::ostream* a_out) {
    *a_out << a_case.m_name;
}

class MethodFilterTest : public testing::TestWithParam<MethodCase> {};

TEST_P(MethodFilterTest, ListsTheMethodsThatPass) {
    const MethodCase& row = GetParam();
    EXPECT_EQ(NamesOf(ZVKReflectionUtilities::GetMethodsFromObject(Types().m_view, Filter(row.m_returnType),
                                                                   row.m_scope, row.m_accessors, row.m_parameters)),
              row.m_expected);
}

constexpr auto Own = MemberScope::OwnOnly;
constexpr auto All = MemberScope::All;
constexpr auto Exclude = PropertyAccessors::Exclude;
constexpr auto Include = PropertyAccessors::Include;
constexpr auto AnyParameters = ParameterFilter::Any;
constexpr auto NoParameters = ParameterFilter::NoParameters;

// In the full scope only the return type still filters. AllMethods asks for no accessors and no
// parameters, yet get_Size and Draw are listed, as are the hooks and Convert. With Shape as the
// return type, Draw passes because Circle derives from Shape, while Show fails because it returns
// nothing. With the interface, only AsHandler passes, although Draw's Circle implements it. No
// method returns Other, so that row is empty.
INSTANTIATE_TEST_SUITE_P(
    Table, MethodFilterTest,
    testing::Values(
        // The view's own methods, then its application base's; hooks, accessors, open generics and the
        // engine base drop out.
        MethodCase{
            "OwnMethods", nullptr, Own, Exclude, AnyParameters, {"Show", "Draw", "MakeShape", "AsHandler", "Refresh"}},
        MethodCase{"AccessorsIncluded",
                   nullptr,
                   Own,
                   Include,
                   AnyParameters,
                   {"Show", "get_Size", "Draw", "MakeShape", "AsHandler", "Refresh"}},
        MethodCase{"NoParameters", nullptr, Own, Exclude, NoParameters, {"Show", "MakeShape", "AsHandler", "Refresh"}},
        MethodCase{"ReturnTypeOrDerived", &FixtureTypes::m_shape, Own, Exclude, AnyParameters, {"Draw", "MakeShape"}},
        MethodCase{"ReturnTypeExact", &FixtureTypes::m_circle, Own, Exclude, AnyParameters, {"Draw"}},
        MethodCase{"InterfaceOnlyImplementedDoesNotPass",
                   &FixtureTypes::m_handler,
                   Own,
                   Exclude,
                   AnyParameters,
                   {"AsHandler"}},
        MethodCase{"AllMethods",
                   nullptr,
                   All,
                   Exclude,
                   NoParameters,
                   {"Show", "OnFrame", "OnCreate", "get_Size", "Draw", "MakeShape", "Convert", "AsHandler", "Refresh",
                    "IsEnabled"}},
        MethodCase{"AllMethodsOfReturnType",
                   &FixtureTypes::m_shape,
                   All,
                   Exclude,
                   AnyParameters,
                   {"Draw", "MakeShape", "Convert"}},
        MethodCase{"NothingReturnedPassesNoFilter", &FixtureTypes::m_other, All, Include, AnyParameters, {}}),
    [](const auto& a_info) { return std::string(a_info.param.m_name); });

// The overload without a return type has to agree with passing null. The literal list guards
// against both being wrong in the same way: get_Size is in because accessors are included, and
// Draw is out because it takes one parameter.
TEST(ZVKReflectionUtilitiesTest, FilterWithoutReturnTypeListsAsNoFilter) {
    const Names withoutType =
        NamesOf(ZVKReflectionUtilities::GetMethodsFromObject(Types().m_view, Own, Include, NoParameters));
    EXPECT_EQ(withoutType, NamesOf(ZVKReflectionUtilities::GetMethodsFromObject(Types().m_view, nullptr, Own, Include,
                                                                                NoParameters)));
    EXPECT_EQ(withoutType, (Names{"Show", "get_Size", "MakeShape", "AsHandler", "Refresh"}));
}

// Compares the whole list including its order, so adding, removing or moving an ignored name means
// changing this test too. A method with one of these names disappears from own listings.
TEST(ZVKReflectionUtilitiesTest, IgnoredNamesAreTheSevenLifeCycleHooks) {
    EXPECT_EQ(
        Names(ZVKReflectionUtilities::s_ignoredMethodNames.begin(), ZVKReflectionUtilities::s_ignoredMethodNames.end()),
        (Names{"OnFirstRun", "OnCreate", "OnEnable", "OnDisable", "OnFrame", "OnAfterFrame", "OnPhysicsStep"}));
}

TEST(ZVKReflectionUtilitiesTest, InheritedMembersKeepTheirDeclaringType) {
    const MemberList fields = ZVKReflectionUtilities::GetFieldsFromObject(Types().m_view, All);
    // Has to be an ASSERT, because the lines below index up to element 3 and a shorter list would
    // be read out of bounds.
    ASSERT_EQ(NamesOf(fields), (Names{"m_shape", "m_count", "m_title", "engineField"}));
    EXPECT_EQ(fields[0].m_declaringType, &Types().m_view);
    EXPECT_EQ(fields[2].m_declaringType, &Types().m_base);
    EXPECT_EQ(fields[3].m_declaringType, &Types().m_engineComponent);
}

using ValueListing = MemberList (*)(const ReflectedType&, const ReflectedType*, MemberScope);

// The listing function is part of the row, so one test body covers properties, fields and events,
// which share a signature.
struct ValueCase {
    std::string_view m_name;
    ValueListing m_listing;
    const ReflectedType FixtureTypes::*m_valueType;
    MemberScope m_scope;
    Names m_expected;
};

void PrintTo(const ValueCase& a_case, std::ostream* a_out) {
    *a_out << a_case.m_name;
}

class ValueMemberFilterTest : public testing::TestWithParam<ValueCase> {};

TEST_P(ValueMemberFilterTest, ListsTheMembersThatPass) {
    const ValueCase& row = GetParam();
    EXPECT_EQ(NamesOf(row.m_listing(Types().m_view, Filter(row.m_valueType), row.m_scope)), row.m_expected);
}

// Each listing also has an overload that takes only a scope. The declared pointer type is what
// selects the one with a value type filter, so auto would not compile here.
const ValueListing Properties = &ZVKReflectionUtilities::GetPropertiesFromObject;
const ValueListing Fields = &ZVKReflectionUtilities::GetFieldsFromObject;
const ValueListing Events = &ZVKReflectionUtilities::GetEventsFromObject;

// The value type follows the same rule as a method's return type: Shape lets the Circle-typed
// Outline and OnTapped through, while the interface matches only Handler, which is declared with
// it. EventsOfInterface is therefore empty even in the full scope, where OnTapped and engineEvent
// are both Circles. OwnFields still contains m_title, because the base that declares it is an
// application type.
INSTANTIATE_TEST_SUITE_P(
    Table, ValueMemberFilterTest,
    testing::Values(ValueCase{"OwnProperties", Properties, nullptr, Own, {"Size", "Outline", "Handler"}},
                    ValueCase{"AllProperties", Properties, nullptr, All, {"Size", "Outline", "Handler", "enabled"}},
                    ValueCase{"PropertiesOfBaseClass", Properties, &FixtureTypes::m_shape, Own, {"Outline"}},
                    ValueCase{"PropertiesOfInterface", Properties, &FixtureTypes::m_handler, Own, {"Handler"}},
                    ValueCase{"OwnFields", Fields, nullptr, Own, {"m_shape", "m_count", "m_title"}},
                    ValueCase{"FieldsOfType", Fields, &FixtureTypes::m_shape, Own, {"m_shape"}},
                    ValueCase{"AllFieldsOfType", Fields, &FixtureTypes::m_shape, All, {"m_shape", "engineField"}},
                    ValueCase{"OwnEvents", Events, nullptr, Own, {"OnTapped", "OnClosed"}},
                    ValueCase{"EventsOfHandlerBase", Events, &FixtureTypes::m_shape, Own, {"OnTapped"}},
                    ValueCase{"EventsOfInterface", Events, &FixtureTypes::m_handler, All, {}},
                    ValueCase{"AllEvents", Events, nullptr, All, {"OnTapped", "OnClosed", "engineEvent"}}),
    [](const auto& a_info) { return std::string(a_info.param.m_name); });

// Properties are compared with an explicit null filter, fields and events with literal lists, so a
// scope-only overload that filtered or changed the scope would show up.
TEST(ZVKReflectionUtilitiesTest, ScopeOnlyOverloadsListAsUnfiltered) {
    EXPECT_EQ(NamesOf(ZVKReflectionUtilities::GetPropertiesFromObject(Types().m_view, All)),
              NamesOf(ZVKReflectionUtilities::GetPropertiesFromObject(Types().m_view, nullptr, All)));
    EXPECT_EQ(NamesOf(ZVKReflectionUtilities::GetFieldsFromObject(Types().m_view, Own)),
              (Names{"m_shape", "m_count", "m_title"}));
    EXPECT_EQ(NamesOf(ZVKReflectionUtilities::GetEventsFromObject(Types().m_view, Own)),
              (Names{"OnTapped", "OnClosed"}));
}

struct MissingDeclaringTypeCase {
    std::string_view m_name;
    MemberKind m_kind;
    std::string_view m_message;
};

void PrintTo(const MissingDeclaringTypeCase& a_case, std::ostream* a_out) {
    *a_out << a_case.m_name;
}

class MissingDeclaringTypeTest : public testing::TestWithParam<MissingDeclaringTypeCase> {
protected:
    // Maps a member kind to its listing without a type filter, so one test body can serve all four
    // rows.
    [[nodiscard]] static MemberList List(const ReflectedType& a_type, MemberKind a_kind, MemberScope a_scope) {
        switch (a_kind) {
        case MemberKind::Method:
            return ZVKReflectionUtilities::GetMethodsFromObject(a_type, nullptr, a_scope);
        case MemberKind::Property:
            return ZVKReflectionUtilities::GetPropertiesFromObject(a_type, a_scope);
        case MemberKind::Field:
            return ZVKReflectionUtilities::GetFieldsFromObject(a_type, a_scope);
        case MemberKind::Event:
            return ZVKReflectionUtilities::GetEventsFromObject(a_type, a_scope);
        }
        // Reached only for a kind without a case above, which none of the rows uses.
        return {};
    }
};

// Fine gets its declaring type from Declare, while Lost is added as a ready-made MemberInfo with a
// null one. The own scope needs the declaring type to decide whether a member belongs, so it
// throws instead of skipping Lost or returning a partial list. The text differs per kind and is
// compared exactly.
TEST_P(MissingDeclaringTypeTest, StopsTheOwnListingWithItsMessage) {
    const MissingDeclaringTypeCase& row = GetParam();
    ReflectedType type("Broken", TypeOrigin::Application);
    type.Declare(row.m_kind, "Fine", &Types().m_int).Add(MemberInfo{row.m_kind, "Lost", nullptr, &Types().m_int, {}});
    try {
        (void)List(type, row.m_kind, Own);
        // Reached only if nothing was thrown. FAIL returns from the test body, so the full-scope
        // check below is not run in that case.
        FAIL() << "a member without a declaring type was listed";
    } catch (const NullReferenceError& a_error) {
        EXPECT_EQ(std::string_view(a_error.what()), row.m_message);
    }
    // Listing everything does not ask who declared a member.
    EXPECT_EQ(NamesOf(List(type, row.m_kind, All)), (Names{"Fine", "Lost"}));
}

INSTANTIATE_TEST_SUITE_P(
    Table, MissingDeclaringTypeTest,
    testing::Values(MissingDeclaringTypeCase{"Method", MemberKind::Method, "Method.DeclaringType was NULL"},
                    MissingDeclaringTypeCase{"Property", MemberKind::Property, "propety.DeclaringType was null"},
                    MissingDeclaringTypeCase{"Field", MemberKind::Field, "DeclaringType was NULL"},
                    MissingDeclaringTypeCase{"Event", MemberKind::Event, "newEvent.DeclaringType was null"}),
    [](const auto& a_info) { return std::string(a_info.param.m_name); });

class Mover final : public engine::CopyableComponent<Mover> {};
class Scorer final : public engine::CopyableComponent<Scorer> {};
// Stays out of the registry on purpose: listings have to pass over such a component and carry on
// with the next.
class Unlisted final : public engine::CopyableComponent<Unlisted> {};

// An object carrying registered components around one the registry does not know.
class SceneObjectListingTest : public testing::Test {
protected:
    // Runs before each test. The shared components have to be registered first, because the
    // lookups of engine::Component and bool are dereferenced at once. Registering Mover and Scorer
    // again starts their descriptors over, so members do not pile up from test to test.
    SceneObjectListingTest() {
        RegisterReflectedComponents();
        const ReflectedType& component = *ReflectionRegistry::Find<engine::Component>();
        const ReflectedType& boolean = *ReflectionRegistry::Find<bool>();
        ReflectionRegistry::Register<Mover>("ReflectionTest.Mover", TypeOrigin::Application, &component)
            .Declare(MemberKind::Method, "Move", nullptr, {.m_parameterCount = 1})
            .Declare(MemberKind::Method, "get_Speed", &boolean, {.m_name = MethodName::Special})
            .Declare(MemberKind::Method, "OnEnable", nullptr)
            .Declare(MemberKind::Property, "Speed", &boolean)
            .Declare(MemberKind::Field, "m_running", &boolean)
            .Declare(MemberKind::Event, "OnArrived", &boolean);
        ReflectionRegistry::Register<Scorer>("ReflectionTest.Scorer", TypeOrigin::Application, &component)
            .Declare(MemberKind::Method, "Scored", &boolean)
            .Declare(MemberKind::Field, "m_points", &boolean)
            .Declare(MemberKind::Event, "OnScored", &boolean);
        // Unlisted sits in the middle so that a listing which stopped at an unknown component
        // would lose Scorer's members.
        m_object.AddComponent<Mover>();
        m_object.AddComponent<Unlisted>();
        m_object.AddComponent<Scorer>();
    }

    engine::SceneObject m_object{"Player"};
};

// By default Mover contributes only Move, since get_Speed is an accessor and OnEnable an ignored
// hook. Asking for no parameters drops Move as well, because it takes one.
TEST_F(SceneObjectListingTest, ListsComponentByComponentInTheObjectsOrder) {
    EXPECT_EQ(NamesOf(ZVKReflectionUtilities::GetMethodsInSceneObject(m_object)), (Names{"Move", "Scored"}));
    EXPECT_EQ(NamesOf(ZVKReflectionUtilities::GetMethodsInSceneObject(m_object, nullptr, Own, Exclude, NoParameters)),
              (Names{"Scored"}));
    EXPECT_EQ(NamesOf(ZVKReflectionUtilities::GetPropertiesInSceneObject(m_object)), (Names{"Speed"}));
    EXPECT_EQ(NamesOf(ZVKReflectionUtilities::GetFieldsInSceneObject(m_object)), (Names{"m_running", "m_points"}));
    EXPECT_EQ(NamesOf(ZVKReflectionUtilities::GetEventsInSceneObject(m_object)), (Names{"OnArrived", "OnScored"}));
}

TEST_F(SceneObjectListingTest, MembersAreMethodsThenFieldsThenPropertiesPerComponentWithoutEvents) {
    EXPECT_EQ(NamesOf(ZVKReflectionUtilities::GetMembersInSceneObject(m_object)),
              (Names{"Move", "m_running", "Speed", "Scored", "m_points"}));
    // The filter applies to methods, fields and properties alike. Move and OnEnable return
    // nothing, so neither passes in any scope. Inherited methods are listed once per component,
    // which is why the three engine names appear twice in the full listing.
    const ReflectedType* boolean = ReflectionRegistry::Find<bool>();
    EXPECT_EQ(NamesOf(ZVKReflectionUtilities::GetMembersInSceneObject(m_object, boolean)),
              (Names{"m_running", "Speed", "Scored", "m_points"}));
    // Everything: the hook and the accessor come back, and so do the engine base's methods.
    EXPECT_EQ(NamesOf(ZVKReflectionUtilities::GetMembersInSceneObject(m_object, boolean, All)),
              (Names{"get_Speed", "IsEnabled", "IsActiveAndEnabled", "IsDestroyed", "m_running", "Speed", "Scored",
                     "IsEnabled", "IsActiveAndEnabled", "IsDestroyed", "m_points"}));
}

// Uses an object in a live runtime's scene instead of the fixture's m_object. Nothing runs between
// Destroy and the listing, so the Mover has to be left out as soon as it is marked, while the
// Scorer added afterwards is still found.
TEST_F(SceneObjectListingTest, DestroyedComponentsAreNotListed) {
    engine::Runtime runtime;
    const engine::RuntimeScope scope(runtime);
    engine::SceneObject& live = runtime.ActiveScene().CreateObject("Live");
    engine::Destroy(live.AddComponent<Mover>());
    live.AddComponent<Scorer>();
    EXPECT_EQ(NamesOf(ZVKReflectionUtilities::GetMethodsInSceneObject(live)), (Names{"Scored"}));
}

} // namespace
} // namespace frame
