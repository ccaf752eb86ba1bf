// SPDX-License-Identifier: MIT
// The column list view's field and column of text.
#ifndef COLUMN_TYPES_H
#define COLUMN_TYPES_H

#include <ColumnListView.h>

#include <string>

class BStringField : public BField {
public:
	explicit BStringField(const char* string);

	void SetString(const char* string);
	const char* String() const;

private:
	std::string fString;
};

class BStringColumn : public BTitledColumn {
public:
	// truncate: how a text too long for the column is cut; the kit cuts its end.
	BStringColumn(const char* title, float width, float minWidth, float maxWidth, uint32 truncate,
		alignment align = B_ALIGN_LEFT);

	bool AcceptsField(const BField* field) const override;
	std::string TextOf(const BField& field) const override;
	void SetFieldText(BField& field, const char* text) const override;
};

#endif  // COLUMN_TYPES_H
