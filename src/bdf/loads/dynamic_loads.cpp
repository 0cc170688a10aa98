/*
 * Turns TLOAD1, RLOAD1 and RLOAD2 cards into dynamic load records and writes time and frequency
 * loads back as TLOAD1 and RLOAD2. Each reader checks the card's length, warns of fields it drops,
 * fills a record through OpenRecord and hands it to StoreRecord, which either files it or notes
 * its EXCITEID as lost. The writers put fields where the readers expect them. Both directions
 * share the sub-part context, which also keeps the id of the constant table used by loads that
 * have none.
 */
#include "src/bdf/loads/dynamic_loads.h"

#include <array>
#include <string_view>

#include "src/bdf/context/deck_tables.h"
#include "src/bdf/context/sub_part_context.h"
#include "src/bdf/loads/load_export.h"
#include "src/bdf/loads/load_targets.h"
#include "src/bdf/python/card_fields.h"
#include "src/bdf/share/lookup/lookup.h"
#include "src/bdf/share/lookup/type_names.h"
#include "src/bdf/share/text/field_text.h"
#include "src/bdf/share/text/messages.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {
namespace {

using Form = QxDynamicLoadRecord::Form;

// The fields that all three cards have.
enum { SID = 1, EXCITEID, DELAY, MAGNITUDE = 5, kFieldCount = 8 };

// A phase closer to zero than this, of either sign, is written as exactly 0.0, so rounding residue
// does not fill the field.
constexpr double kSmallestPhase = 1e-9;

// What SetFunctionAxisTypes puts on a load table; the three belong together and are set as one.
struct AxisTypes {
  FunctionXType x;
  int zIndenId;
  int zDenId;
};

constexpr AxisTypes kOverTime = {FunctionXType::Time, 9, 1};
constexpr AxisTypes kOverFrequency = {FunctionXType::Frequency, 13, 1};

// A real in these fields is a value; an integer names another card.
struct ValueOrId {
  ValueOrId(const CardFields& fields, std::size_t i) {
    if (IsRealText(fields.Text(i))) {
      value = fields.Real(i);
    } else {
      id = fields.Int(i);
    }
  }

  // The member that was not read stays zero, and callers rely on it: an id of 0 means the field
  // held a value, and a value of 0.0 adds nothing when an id was given.
  double value = 0.0;
  int id = 0;
};

void SetFunctionAxisTypes(const QxVmkDataObjectSet& model, int functionId, const AxisTypes& types) {
  QxVmkDataFunction* function = functionId == 0 ? nullptr : FindFunctionById(model, functionId);
  // A function of several variables, or of none, is left as it is, since its list of x types would
  // be overwritten by a single one.
  if (!function || function->GetXTypeGroup().Size() != 1) return;
  function->SetXTypeGroup({Key(types.x)});
  function->SetZIndenId(types.zIndenId);
  function->SetZDenId(types.zDenId);
}

// The translator goes by the first letter or digit of TYPE, so another word is named.
void WarnOfUnknownType(const CardFields& fields, std::size_t typeField) {
  const std::string_view type = fields.Text(typeField);
  constexpr std::string_view kFirsts = "L0D1V2A3";
  constexpr std::array<std::string_view, 4> kWords = {"LOAD", "DISP", "VELO", "ACCE"};
  // Each word owns two neighbouring characters, so half the index picks it: "VELO" and "2" are
  // found at 4 and 5, and both give kWords[2]. An empty field counts as LOAD.
  const std::size_t first = type.empty() ? 0 : kFirsts.find(type.front());
  // One that no letter fits is refused where it moves a freedom, and a load elsewhere.
  const std::string_view readAs = first == std::string_view::npos ? kWords[0] : kWords[first / 2];
  fields.WarnOfUnknownWord(typeField, "TYPE", {"LOAD", "DISP", "VELO", "ACCE", "0", "1", "2", "3"},
                           readAs);
}

QxDynamicLoadRecord OpenRecord(const CardFields& fields, Form form, std::size_t typeField) {
  WarnOfUnknownType(fields, typeField);
  // A real 2.5 gives factor 2.5 and no table; an integer 7 gives factor 1.0 and table 7. An
  // integer 0 gives factor 0.0, for which StoreRecord leaves the card out.
  const ValueOrId magnitude(fields, MAGNITUDE);
  return {.form = form,
          .sid = fields.Int(SID),
          .exciteId = fields.Int(EXCITEID),
          .type = std::string(fields.Text(typeField)),
          .factor = magnitude.id == 0 ? magnitude.value : 1.0,
          .tableId1 = magnitude.id};
}

// Without its table a load would be written as a constant one.
void StoreRecord(const QxVmkDataObjectSet& model, QxDynamicLoadRecord record) {
  const auto leaveOut = [&record](const auto& reason) {
    Warn(reason);
    RecordLostExcitation(record.exciteId);
  };
  // Replaces the deck's table numbers in the record by the ids of the model's functions, which the
  // axis step below looks up. Both tables must resolve first, so a card that is left out changes
  // no function.
  for (int* table : {&record.tableId1, &record.tableId2}) {
    if (*table == 0) continue;
    const QxVmkDataFunction* function = FindDeckTable(model, TableFamily::Load, *table);
    if (!function) return leaveOut(Message::MissingLoadTable);
    *table = function->id;
  }
  if (record.factor == 0.0) return leaveOut("it has no magnitude; card left out");
  for (const int table : {record.tableId1, record.tableId2}) {
    SetFunctionAxisTypes(model, table, record.IsTimeDomain() ? kOverTime : kOverFrequency);
  }
  RecordDynamicLoadRecord(record);
}

bool ReadFrequencyLoad(const QxVmkDataObjectSet& model, const QxVmkTransBaseObj* card, Form form) {
  // TD and TP are the same field: RLOAD1 has the imaginary part there, RLOAD2 the phase.
  enum { DPHASE = 4, TD = 6, TP = 6, TYPE };
  const auto fields = OpenCard(card, kFieldCount);
  if (!fields) return false;
  Warn(Message::RloadFieldsUnused);
  QxDynamicLoadRecord record = OpenRecord(*fields, form, TYPE);
  const ValueOrId lead(*fields, DPHASE);
  record.phase = lead.value;
  if (lead.id != 0) Warn("the phase given by a DPHASE card is left out");
  if (form == Form::Rload2) {
    const ValueOrId phase(*fields, TP);
    record.tableId2 = phase.id;
    // Constant phases add up: DPHASE 30.0 with TP 15.0 gives 45.0. When TP names a table, its
    // value is 0.0 and only DPHASE counts.
    record.phase += phase.value;
  } else if (fields->AnyGiven(TD)) {
    Warn("the imaginary part TD is left out");
  }
  if (fields->AnyGiven(DELAY)) Warn("the delay is left out");
  StoreRecord(model, record);
  // True even if StoreRecord left the load out, for that has been warned of already.
  return true;
}

// A rotation shares the word of its translation, and a load that is no motion is a LOAD.
std::string_view ExcitationTypeOf(LoadType type) {
  using enum LoadType;
  if (type == Displacement || type == RotDisplacement) return "DISP";
  if (type == Velocity || type == RotVelocity) return "VELO";
  return type == Acceleration || type == RotAcceleration ? "ACCE" : "LOAD";
}

// The counterpart of ValueOrId: the decimal point in 1.0 marks a value, while an integer would
// name a table.
CardWriter& WriteMagnitude(CardWriter& card, int table) {
  return table == 0 ? card.Real(1.0) : card.Int(table);
}

// As the load writers will find them.
bool HasLoadWithoutTable(const QxVmkDataObjectSet& model) {
  for (const LoadSetUse& use : SubPartContext().GetSetSelections(model).Uses()) {
    if (LoadDomainOf(use.stepType) == LoadDomain::Static) continue;
    for (const int key : use.set->GetLoadGroupDict().GetKeys()) {
      const auto type = static_cast<LoadType>(key);
      bool found = false;
      use.Collect(model, type, [&](const LoadEntry& entry) {
        // Collect goes on after a hit, so the flag must keep an earlier one. Loads that take
        // another route, such as the constraint set, get no dynamic card and do not count.
        found = found ||
                (entry.magnitudeFunction == 0 && use.RouteOf(type, entry) == LoadRoute::Dynamic);
      });
      if (found) return true;
    }
  }
  return false;
}

}  // namespace

bool ReadCardTLOAD1(QxVmkDataObjectSet* model, const QxVmkTransBaseObj* card) {
  enum { TYPE = 4, US0 = 6 };
  const auto fields = OpenCard(card, kFieldCount);
  if (!fields) return false;
  Warn(Message::Tload1FieldsUnused);
  if (fields->AnyGiven(DELAY)) Warn("the delay is left out");
  // Counts two fields from US0, so that VS0 is covered as well.
  if (fields->AnyGiven(US0, 2)) Warn("the initial values US0 and VS0 are left out");
  StoreRecord(*model, OpenRecord(*fields, Form::Tload1, TYPE));
  return true;
}

// TLOAD2 and ACSRCE are not translated, but the loads that they excite must not be said to reach no
// subcase when one selects them.
bool ReadCardTLOAD2(QxVmkDataObjectSet*, const QxVmkTransBaseObj* card) {
  // Asks for no fields beyond EXCITEID, as nothing after it is read.
  if (const auto fields = OpenCard(card, EXCITEID + 1); fields && fields->Int(EXCITEID) != 0) {
    RecordLostExcitation(fields->Int(EXCITEID));
  }
  return false;
}

bool ReadCardRLOAD1(QxVmkDataObjectSet* model, const QxVmkTransBaseObj* card) {
  return ReadFrequencyLoad(*model, card, Form::Rload1);
}

bool ReadCardRLOAD2(QxVmkDataObjectSet* model, const QxVmkTransBaseObj* card) {
  return ReadFrequencyLoad(*model, card, Form::Rload2);
}

void CheckDynamicLoadTable(const QxVmkDataObjectSet& model, int table) {
  if (table == 0) return;
  // Only a function of time or frequency becomes a TABLED1; one of temperature becomes a TABLEM1.
  const QxVmkDataFunction* function = FindFunctionById(model, table);
  // The order matters: the pointer and the single x type are checked before the function's kind is
  // asked for.
  const bool isWritten = function && function->GetXTypeGroup().Size() == 1 &&
                         (GetFunctionKind(*function) == FunctionXType::Time ||
                          GetFunctionKind(*function) == FunctionXType::Frequency);
  if (!isWritten) {
    WarnAbout("table", table, "a dynamic load names it, but the deck has no TABLED1 of it");
  }
}

int ConstantLoadTableId(const QxVmkDataObjectSet& model) {
  std::optional<int>& id = SubPartContext().constantLoadTableId;
  // An empty optional means not yet asked, while 0 is an answer that is kept too. The model is
  // thus searched once, and loads added after the first call do not change the result.
  if (!id) id = HasLoadWithoutTable(model) ? SubPartContext().NextId(IdKind::Function) : 0;
  return *id;
}

// Flat, and so 1 wherever a solver looks it up.
std::vector<TablePoint> ConstantLoadTablePoints() { return {{{0.0}, 1.0}, {{1.0}, 1.0}}; }

void WriteCardTLOAD1(int sid, int exciteId, LoadType type, int table) {
  CardWriter card("TLOAD1", LoadBannerCount);
  card.Int(sid).Int(exciteId).Blank().Text(ExcitationTypeOf(type));
  // The two blanks are US0 and VS0, which the reader does not keep either.
  WriteMagnitude(card, table).Blank(2).End();
}

void WriteCardRLOAD2(int sid, int exciteId, LoadType type, int magnitudeTable, double phase,
                     int phaseTable) {
  CardWriter card("RLOAD2", LoadBannerCount);
  // DPHASE takes the constant phase and TP the table, so a load can have both, as
  // ReadFrequencyLoad accepts them.
  card.Int(sid).Int(exciteId).Blank().RealOrBlank(std::abs(phase) < kSmallestPhase ? 0.0 : phase);
  WriteMagnitude(card, magnitudeTable).IntOrBlank(phaseTable).Text(ExcitationTypeOf(type)).End();
}

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
