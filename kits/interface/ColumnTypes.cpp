// SPDX-License-Identifier: MIT
#include "ColumnTypes.h"

// Stores text in a field and lets a text column read and replace it through the base field type. A
// null string becomes empty text. TextOf() and SetFieldText() cast without checking, so a field
// that AcceptsField() refuses must not reach them.
BStringField::BStringField(const char* string) : fString(string != nullptr ? string : "") {}

void BStringField::SetString(const char* string)
{
	fString = string != nullptr ? string : "";
}

const char* BStringField::String() const
{
	return fString.c_str();
}

BStringColumn::BStringColumn(const char* title, float width, float minWidth, float maxWidth,
	uint32, alignment align) :
	BTitledColumn(title, width, minWidth, maxWidth, align)
{
}

bool BStringColumn::AcceptsField(const BField* field) const
{
	return dynamic_cast<const BStringField*>(field) != nullptr;
}

std::string BStringColumn::TextOf(const BField& field) const
{
	return static_cast<const BStringField&>(field).String();
}

void BStringColumn::SetFieldText(BField& field, const char* text) const
{
	static_cast<BStringField&>(field).SetString(text);
}
